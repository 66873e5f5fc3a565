/*
 * Builds the world in which the buff-card tests run: card assets registered as JSON text, a
 * container with the save, the pause and the hub, the shipped card screen, and on request a small
 * battle. The constructor registers the assets before it instantiates the screen, because the
 * screen's JSON refers to buffs/cards.json by path. StartBattle uses the same container and has to
 * run before handler, unlocks, SpawnPoint or PistolStat are used. The lookups search by object
 * name or walk the screen's slots afresh on each call, so they depend on the names in the
 * templates.
 */
#include "buff_cards_fixture.h"

#include <fmt/format.h>

#include "app/saves/save_load_system_binary_file.h"
#include "battle/weapons/gun_controller.h"
#include "engine/content/content_types.h"
#include "engine/ui/ui_layout.h"

namespace {

/// A weapon controller that only tells its type.
class BuffTestGun final : public GunController {
public:
    void Fields(engine::FieldList& fields) override { fields.Required("weaponType", weaponType); }
    // Takes nothing from the container, so the gun works with the few bindings that the fixture
    // makes.
    void Inject(engine::Container&) override {}
};

// The doubled braces are fmt's escape for single ones. The rest is pasted between the header and
// the closing brace, so it has to be empty or begin with a comma, as in `, "cardModifiers":
// [...]`. Nothing is escaped: a quote inside an argument would end the JSON string early.
std::string CardJson(const std::string& weapon, const std::string& header, const std::string& rest) {
    return fmt::format(R"({{"type": "BuffCard", "weapon": "{}", "header": "{}"{}}})", weapon, header, rest);
}

// Yields one entry of a card's "cardModifiers" array, without a separator, so several entries
// would need commas between them. fmt writes a bool as true or false and 0.2f as 0.2, both of
// which JSON can read.
std::string Modifier(const std::string& label, const std::string& stat, float value, bool multiplier) {
    return fmt::format(R"({{"modifierLabel": "{}", "statModifier": {{"type": "StatModifier",
        "stat": {{"statName": "{}", "value": {}}}, "isMultiplier": {}}}}})",
                       label, stat, value, multiplier);
}

void AddCards() {
    using engine::Content;
    // With the multiplier flag the value is a share to add, so 0.2 stands for +20 % and -0.5 for
    // half the delay; without it, as for the ammo card, 5 is a plain amount.
    Content::AddFile("buffs/pistol_damage.json",
                     CardJson("Pistol", "Hollow points",
                              R"(, "cardModifiers": [)" + Modifier("Damage +20%", "Damage", 0.2f, true) + "]"));
    Content::AddFile("buffs/pistol_rate.json",
                     CardJson("Pistol", "Hair trigger",
                              R"(, "cardModifiers": [)" + Modifier("Delay -50%", "ShootRate", -0.5f, true) + "]"));
    Content::AddFile(
        "buffs/pistol_ammo.json",
        CardJson("Pistol", "Magazine", R"(, "cardModifiers": [)" + Modifier("Ammo +5", "Ammo", 5, false) + "]"));
    Content::AddFile("buffs/shotgun_damage.json",
                     CardJson("Shotgun", "Buckshot",
                              R"(, "cardModifiers": [)" + Modifier("Damage +20%", "Damage", 0.2f, true) + "]"));
    // The two drop cards are left out of buffs/cards.json. They reach a battle through the
    // UnlockWeaponController that StartBattle places.
    Content::AddFile("buffs/shotgun_drop.json",
                     CardJson("Shotgun", "Shotgun turret",
                              R"(, "unlockWeapons": [{"weaponLabel": "Shotgun joins", "weaponType": "Shotgun"}])"));
    Content::AddFile("buffs/minigun_drop.json",
                     CardJson("Minigun", "Minigun turret",
                              R"(, "unlockWeapons": [{"weaponLabel": "Minigun joins", "weaponType": "Minigun"}])"));
    Content::AddFile("buffs/cards.json", R"({"type": "BuffControllerSettings",
        "OneTimeBuffCards": ["buffs/pistol_ammo.json"],
        "repeatableBuffCards": ["buffs/pistol_damage.json", "buffs/pistol_rate.json", "buffs/shotgun_damage.json"]})");
    Content::AddFile("buffs/pistol_upgrades.json", R"({"type": "WeaponUpgradeConfig", "WeaponType": "Pistol",
        "BaseStats": [{"statName": "Damage", "value": 10}, {"statName": "ShootRate", "value": 1},
                      {"statName": "ReloadTime", "value": 2}, {"statName": "Ammo", "value": 10}]})");
}

}  // namespace

// StartBattle's JSON names both classes as components, which needs them registered as content
// types.
CONTENT_TYPE(BuffTestGun);
CONTENT_TYPE(BuffTestSpawnPoint);

// The base class reads its own fields first, among them the "weapon" that the places in
// StartBattle give. "spawned" is optional: ShotgunPlace leaves it out and so keeps the default.
void BuffTestSpawnPoint::Fields(engine::FieldList& fields) {
    WeaponSpawnAnimation::Fields(fields);
    fields.Optional("spawned", isSpawned);
}

// Marks the place at once, with no animation to wait for. Nothing guards against a second start,
// so a test can see in the count whether a place was started more than once.
void BuffTestSpawnPoint::StartAnimation() {
    ++starts;
    isSpawned = true;
}

BuffCardsFixture::BuffCardsFixture() {
    // The game's own identifier, whose built-in configuration gives the advertisements their units.
    settings.buildSettings["PARAPET_GAME_ID"] = "parapet";
    Relaunch();
    engine::App().screen = engine::Screen::OfWindow(540, 960);
    AddCards();
    // The order matters: the interface is bound before it is resolved, and the save is initialised
    // before its data is touched.
    container->Bind<SaveLoadSystem::ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>();
    saves = container->Resolve<SaveLoadSystem::ISaveLoadSystem>();
    saves->Initialize();
    // Both unlocks are written out, so the tests don't hang on what a fresh save holds, and they
    // are in place before StartBattle creates the controller that deals with unlocks.
    saves->Data()->Progress.UpdateWeaponUnlock(Weapon::Shotgun, true);
    saves->Data()->Progress.UpdateWeaponUnlock(Weapon::Minigun, false);
    pause = SpawnComponent<PauseController>("Pause");
    hub = SpawnComponent<MenuUI>("Hub");
    // The pause and the hub are bound before the screen is instantiated with this container, so
    // that they are there when its components are injected.
    container->BindInstance(pause);
    container->BindInstance(hub);

    // In a reference "." means the object itself, while "Xp" and "Label" are found by name. The
    // components written beside "template" fill in fields of the shipped screen, here its
    // experience source and the test's own card list.
    const engine::Ref<engine::Object> screens = engine::Instantiate(Template(R"({"name": "Screens",
        "components": {"RectTransform": {}, "Canvas": {}},
        "children": [
            {"name": "Xp", "components": {"RectTransform": {}, "Image": {},
                "XpBarUI": {"xpBar": ".", "levelText": "Label"}, "XpController": {"xpBarUI": "."}},
             "children": [{"name": "Label", "components": {"RectTransform": {}, "Text": {}}}]},
            {"template": "templates/buffs/buff_cards.json",
             "components": {"BuffCardsController": {"xpController": "Xp", "buffControllerConfig": "buffs/cards.json"}}}]})"),
                                                                    {.container = *container});
    xp = screens->GetTransform().Find("Xp")->RequireComponent<XpController>();
    screen = screens->GetTransform().Find("BuffCards")->RequireComponent<BuffCardsController>();
    engine::UiLayout::Refresh();
    RunFrames();
}

// Ties the parts together by name: the handler gets the spawn places and the pistol's stats, and
// the pistol's controller learns its weapon type from PistolGun, which stays inactive. A second
// call would place another battle beside the first and point the members at the new one, so one
// call per test is enough.
void BuffCardsFixture::StartBattle() {
    battle = engine::Instantiate(Template(R"({"name": "Battle", "children": [
        {"name": "Spawns", "components": {"WeaponSpawnController": {
            "weaponSpawnAnimations": ["PistolLeft", "PistolRight", "ShotgunPlace"]}},
         "children": [
            {"name": "PistolLeft", "components": {"BuffTestSpawnPoint": {"weapon": "Pistol", "spawned": true}}},
            {"name": "PistolRight", "components": {"BuffTestSpawnPoint": {"weapon": "Pistol", "spawned": true}}},
            {"name": "ShotgunPlace", "components": {"BuffTestSpawnPoint": {"weapon": "Shotgun"}}}]},
        {"name": "PistolStats", "components": {
            "WeaponStatsManager": {"weaponUpgradeConfig": "buffs/pistol_upgrades.json"},
            "PlayerWeaponController": {"weaponStatsManager": ".", "gunController": "PistolGun"}},
         "children": [{"name": "PistolGun", "active": false, "components": {"BuffTestGun": {"weaponType": "Pistol"}}}]},
        {"name": "Buffs", "components": {
            "BuffCardsHandler": {"weaponSpawnController": "Spawns", "playerWeaponControllers": ["PistolStats"]},
            "UnlockWeaponController": {"unlockWeaponBuffs": [
                {"weaponUnlockBuff": "buffs/shotgun_drop.json"}, {"weaponUnlockBuff": "buffs/minigun_drop.json"}]}}}]})"),
                                 {.container = *container});
    handler = battle->GetTransform().Find("Buffs")->RequireComponent<BuffCardsHandler>();
    unlocks = battle->GetTransform().Find("Buffs")->RequireComponent<UnlockWeaponController>();
    RunFrames();
}

engine::Ref<BuffCard> BuffCardsFixture::Card(const std::string& name) {
    return engine::Content::Load<BuffCard>("buffs/" + name + ".json");
}

engine::Ref<BuffCardUI> BuffCardsFixture::SlotOf(const std::string& name) const {
    for (const engine::Ref<BuffCardUI>& slot : screen->BuffCardUIs()) {
        // An inactive slot doesn't count, whatever card it holds. The comparison relies on
        // Content::Load giving the same asset again for the same path.
        if (slot->GetObject().IsActiveSelf() && slot->BuffCard() == Card(name)) return slot;
    }
    // The empty reference means that the card isn't on show; callers have to test for it before
    // using the result.
    return {};
}

// Gives the cards' headers in slot order, so pistol_damage appears as "Hollow points" and not
// under its file name.
std::vector<std::string> BuffCardsFixture::DealtNames() const {
    std::vector<std::string> names;
    for (const engine::Ref<BuffCardUI>& slot : screen->BuffCardUIs()) {
        if (slot->GetObject().IsActiveSelf()) names.push_back(slot->BuffCard()->header);
    }
    return names;
}

void BuffCardsFixture::Click(const std::string& name) {
    const engine::Ref<engine::Button> button = screen->GetTransform().Find(name)->RequireComponent<engine::Button>();
    // Raising the event directly would skip the button's own checks, so they are made here. A
    // blocked button is passed over silently, which lets a test tap it and then see that nothing
    // changed.
    if (button->IsActiveAndEnabled() && button->IsInteractable()) button->OnClick.Raise();
}

engine::Ref<engine::Button> BuffCardsFixture::ContinueButton() const {
    return screen->GetTransform().Find("BuffContinueButton")->RequireComponent<engine::Button>();
}

float BuffCardsFixture::ContinueAlpha() const {
    return screen->GetTransform().Find("BuffContinueButton")->RequireComponent<engine::CanvasGroup>()->Alpha();
}

engine::Ref<BuffTestSpawnPoint> BuffCardsFixture::SpawnPoint(const std::string& name) const {
    // The places are grandchildren of the battle's root, below "Spawns", so this relies on Find
    // looking deeper than the direct children.
    return battle->GetTransform().Find(name)->RequireComponent<BuffTestSpawnPoint>();
}

float BuffCardsFixture::PistolStat(StatType stat) const {
    // The table holds Damage, ShootRate, ReloadTime and Ammo; at() has no entry to return for
    // another stat.
    return battle->GetTransform().Find("PistolStats")->RequireComponent<WeaponStatsManager>()->CurrentStats().at(stat);
}

std::string BuffCardsFixture::LevelText(int slot) const {
    // The slot counts from 0. Going through "Level" first picks that part's own "Label".
    return Slot(slot)->GetTransform().Find("Level")->Find("Label")->RequireComponent<engine::Text>()->GetText();
}
