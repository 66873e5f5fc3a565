/*
 * Plays through the weapon shop with its shipped templates: opening the upgrade screen, buying
 * levels, badges, the wallet, costs and stat rows. The fixture builds a scene from JSON, lets an
 * installer bind the save system and the coin balance, and then keeps references to the resolved
 * services and screens. Most tests set level, shards and coins, press buttons by object name and
 * compare the record in memory, the displays and the file on disk. A counting wrapper around the
 * save system shows how often the game record is written.
 */
#include <climits>

#include "app/progress/game_resources_controller.h"
#include "app/saves/save_load_system_binary_file.h"
#include "battle/stats/weapon_upgrade_config.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "screens/map/meta_ui.h"
#include "screens/menu_ui.h"
#include "screens/shop/currency_controller_ui.h"
#include "screens/shop/stat_panel_ui.h"
#include "screens/shop/stat_upgrade_ui.h"
#include "screens/shop/upgrade_costs.h"
#include "screens/shop/weapon_panel_ui.h"
#include "screens/shop/weapon_upgrade_controller_ui.h"
#include "support/engine_test.h"

namespace {

/// The file save system, counting the writes of the game record.
class CountingSaves final : public SaveLoadSystem::ISaveLoadSystem {
public:
    const std::shared_ptr<SaveLoadSystem::SaveData>& Data() const override { return file.Data(); }
    const std::shared_ptr<SaveLoadSystem::SettingsData>& SettingsData() const override { return file.SettingsData(); }
    void Initialize() override { file.Initialize(); }
    // Counts the call before passing it on. Settings writes are forwarded without being counted.
    void SaveGame() override {
        ++saves;
        file.SaveGame();
    }
    void SaveSettings() override { file.SaveSettings(); }
    int GetSessionNumber() override { return file.GetSessionNumber(); }

    // Runs on from the start of the fixture, so tests read it before an action and compare the
    // difference.
    int saves = 0;

private:
    SaveLoadSystem::SaveLoadSystemBinaryFIle file;
};

/// Binds what the application binds for the shop.
class ShopTestInstaller final : public engine::Installer {
public:
    // The scene JSON sets this reference to the object that holds both the installer and the menu.
    // It is required because InstallBindings hands it on to the container.
    void Fields(engine::FieldList& fields) override { fields.Required("menu", menu); }

    void InstallBindings(engine::Container& container) override {
        // The interface is bound to the counting class. The fixture depends on this when it casts
        // the resolved service to CountingSaves.
        container.Bind<SaveLoadSystem::ISaveLoadSystem, CountingSaves>();
        container.Bind<GameResourcesController>();
        container.BindInstance(menu);
    }

private:
    engine::Ref<MenuUI> menu;
};

CONTENT_TYPE(ShopTestInstaller);

// A JSON array, pasted into the scene twice, so the upgrade screen and the upgrade indicator watch
// the same five cards. The names must match the cards in the weapon list template.
constexpr const char* AllCards =
    R"(["WeaponCard_Pistol", "WeaponCard_Shotgun", "WeaponCard_Minigun", "WeaponCard_Flamethrower", "WeaponCard_Mortar"])";

/// The map screens with the shipped shop beneath them, wired as the application wires them, on a fresh save.
class ShopTest : public EngineTest {
protected:
    ShopTest() {
        // The text passes through fmt, so doubled braces become single ones and {0} takes the list
        // of cards. A brace added to the scene has to be doubled too.
        engine::Content::AddFile("scenes/shop_test.json", fmt::format(R"({{"children": [
            {{"name": "Screens", "components": {{"RectTransform": {{}}, "Canvas": {{}},
                "MenuUI": {{"metaUI": "MetaUI", "battleUI": "BattleUI", "settingsUI": "SettingsUI",
                           "currencyControllerUI": "Wallet", "weaponUpgradeControllerUI": "WeaponUpgrades"}},
                "ShopTestInstaller": {{"menu": "."}}}},
             "children": [
                {{"template": "templates/map/meta_ui.json",
                  "components": {{"MetaUI": {{"weaponUpgradeControllerUI": "WeaponUpgrades",
                                              "weaponUpgradeGroup": "WeaponUpgrades/WeaponListContent"}}}},
                  "overrides": {{
                    "Content": {{"children": [
                        {{"template": "templates/shop/weapon_list.json"}},
                        {{"template": "templates/shop/upgrade_screen.json",
                          "components": {{"StatUpgradeUI": {{"weaponPanelUis": {0}}}}}}},
                        {{"template": "templates/shop/wallet.json"}}]}},
                    "Content/Tabs/UpgradesButton": {{
                        "components": {{"UpgradeIndicatorHandler": {{"weaponPanelUIs": {0},
                            "upgradeIndicator": "UpgradeBadge", "weaponUpgradeControllerUI": "WeaponUpgrades"}}}},
                        "children": [{{"name": "UpgradeBadge", "active": false,
                            "components": {{"RectTransform": {{}}, "Image": {{}}}}}}]}}}}}},
                {{"template": "templates/hud/battle_ui.json"}},
                {{"template": "templates/map/settings_ui.json"}}]}}]}})",
                                                                      AllCards));
        // The scene is loaded by name, without folder or extension. The lookups below have to
        // follow it, as the container's bindings and the screens come from this scene.
        engine::Scenes::Load("shop_test");
        RunFrames(2);
        saves = engine::Scenes::CurrentContainer().Resolve<SaveLoadSystem::ISaveLoadSystem>().As<CountingSaves>();
        resources = engine::Scenes::CurrentContainer().Resolve<GameResourcesController>();
        resources->Initialize();
        menu = engine::FindComponent<MenuUI>();
        screen = engine::FindComponent<StatUpgradeUI>();
    }

    /// Gives the pistol that level and those shards, and the balance those coins, then opens its upgrade screen.
    void OpenPistol(int coins, int level, int shards) {
        // Level, shards and coins are set before the screen opens, so its first price and button
        // state already rest on them.
        saves->Data()->Progress.UpdateWeaponData(Weapon::Pistol, level, shards, true);
        resources->SetCoins(coins);
        Press("UpgradesButton");
        RunFrames();  // the cards start listening once they are shown
        Press("WeaponCard_Pistol");
        Advance(1);
    }

    // Raises the click whether or not the button is interactable, so tests check that state
    // separately.
    static void Press(std::string_view name) {
        engine::FindObject(name)->RequireComponent<engine::Button>()->OnClick.Raise();
    }
    /// A card of the weapon list, shown or not.
    engine::Ref<WeaponPanelUI> Card(std::string_view name) const {
        // Searches the controller's own list, which also holds locked cards, such as the inactive
        // shotgun on a fresh save.
        for (const engine::Ref<WeaponPanelUI>& card : menu->WeaponUpgradeControllerUI()->WeaponPanelUis()) {
            if (card->GetObject().Name() == name) return card;
        }
        // A misspelt name ends the test here with a message instead of passing on an empty
        // reference.
        throw std::logic_error("no such card");
    }
    /// The text beneath a shown object.
    static std::string TextOf(std::string_view object, std::string_view path) {
        return engine::FindObject(object)->GetTransform().Find(path)->RequireComponent<engine::Text>()->GetText();
    }
    ::WeaponData Pistol() const {
        ::WeaponData* record = nullptr;
        // Fills the pointer with the pistol's record, which must exist; a fresh save already has
        // one for every card. The result is a copy, so it does not follow later purchases.
        saves->Data()->Progress.GetWeaponData(Weapon::Pistol, record);
        return *record;
    }
    // Reads the stored game with a separate save system, so a comparison with it shows what was
    // really written and not what is held in memory.
    static SaveLoadSystem::SaveData SavedGame() {
        SaveLoadSystem::SaveLoadSystemBinaryFIle reader;
        reader.Initialize();
        return *reader.Data();
    }

    engine::Ref<CountingSaves> saves;
    engine::Ref<GameResourcesController> resources;
    engine::Ref<MenuUI> menu;
    engine::Ref<StatUpgradeUI> screen;
};

TEST_F(ShopTest, AFreshSaveGetsALevelOneRecordForEveryCardAndShowsThePistolAlone) {
    const std::vector<::WeaponData>& records = saves->Data()->Progress.WeaponData;
    ASSERT_EQ(records.size(), 5u);
    for (const ::WeaponData& record : records) {
        EXPECT_EQ(record.WeaponLevel, 1);
        EXPECT_EQ(record.ShardAmount, 0);
        // Of the five records only the pistol's may be unlocked.
        EXPECT_EQ(record.IsUnlocked, record.WeaponType == static_cast<int>(Weapon::Pistol)) << record.WeaponType;
    }
    // The records must already be on disk, though the test itself has saved nothing.
    EXPECT_EQ(SavedGame().Progress.WeaponData, records);
    EXPECT_TRUE(Card("WeaponCard_Pistol")->GetObject().IsActiveSelf());
    EXPECT_FALSE(Card("WeaponCard_Shotgun")->GetObject().IsActiveSelf());
}

TEST_F(ShopTest, ABuyTakesTheCoinsAndShardsAndRaisesTheLevelInOneSaveThatEveryDisplayAgreesWith) {
    // Level 1 costs 100 coins and 5 shards, so the purchase leaves 250 - 100 = 150 coins and 7 - 5
    // = 2 shards. Level 2 then asks for 200 coins and 8 shards, and both are out of reach.
    OpenPistol(250, 1, 7);
    ASSERT_TRUE(screen->UpgradeButton()->IsInteractableSelf());
    EXPECT_EQ(TextOf("Price", "Amount"), "100");
    const int savesBefore = saves->saves;

    Press("UpgradeButton");

    EXPECT_EQ(saves->saves - savesBefore, 1) << "the debit and the level in one write";
    EXPECT_EQ(SavedGame(), *saves->Data());
    EXPECT_EQ(resources->Coins(), 150);
    EXPECT_EQ(Pistol(), ::WeaponData(Weapon::Pistol, 2, 2, true));
    EXPECT_EQ(TextOf("Wallet", "Amount"), "150");
    EXPECT_EQ(TextOf("WeaponCard_Pistol", "Count"), "2/8");
    EXPECT_EQ(screen->UpgradeCost(), 200);
    EXPECT_FALSE(screen->UpgradeButton()->IsInteractableSelf()) << "2 shards of 8";
    RunFrames();
    EXPECT_EQ(engine::FindObject("Stats")->GetTransform().Children().size(), 2u) << "the rows rebuilt, not added";
}

TEST_F(ShopTest, APurchaseIsJudgedWhenItIsMadeAndNotWhenTheScreenOpened) {
    OpenPistol(250, 1, 7);
    ASSERT_TRUE(screen->UpgradeButton()->IsInteractableSelf());
    // One coin below the price of 100, taken away after the screen has offered the purchase.
    resources->SetCoins(99);
    const int savesBefore = saves->saves;

    // Called directly, past the button, so the purchase itself has to check the balance.
    screen->BuyLevelUp();

    // A refused purchase must not write the save either.
    EXPECT_EQ(saves->saves, savesBefore);
    EXPECT_EQ(resources->Coins(), 99);
    EXPECT_EQ(Pistol().WeaponLevel, 1);
    EXPECT_FALSE(screen->UpgradeButton()->IsInteractableSelf());
}

TEST_F(ShopTest, BuyingStopsAtLevelTwentyOneWhileTheCardStillShowsItsBadge) {
    // Coins and shards are far more than enough, so only the level cap can stop the second
    // purchase.
    OpenPistol(1'000'000, 20, 10'000);
    ASSERT_TRUE(screen->UpgradeButton()->IsInteractableSelf()) << "level 20 may still buy";
    Press("UpgradeButton");

    EXPECT_EQ(Pistol().WeaponLevel, 21);
    EXPECT_FALSE(screen->UpgradeButton()->IsInteractableSelf());
    EXPECT_TRUE(Card("WeaponCard_Pistol")->IsCanUpgrade()) << "the card does not know the cap";
    // The direct call shows that the cap is kept by the purchase and not just by the disabled
    // button.
    screen->BuyLevelUp();
    EXPECT_EQ(Pistol().WeaponLevel, 21);
}

TEST_F(ShopTest, OpeningTheUpgradeScreenAgainKeepsOneRowPerStat) {
    OpenPistol(0, 1, 0);
    // With the press inside OpenPistol the screen is opened three times. Rows that piled up would
    // make 3 x 2 = 6 instead of 2.
    Press("WeaponCard_Pistol");
    Press("WeaponCard_Pistol");
    RunFrames();
    EXPECT_EQ(screen->StatPanels().size(), 2u);
    EXPECT_EQ(engine::FindObject("Stats")->GetTransform().Children().size(), 2u);

    Press("UpgradeCloseButton");
    RunFrames();
    // Closing has to empty both the screen's list and the children in the scene, or one would keep
    // rows that the other has dropped.
    EXPECT_TRUE(screen->StatPanels().empty());
    EXPECT_EQ(engine::FindObject("Stats")->GetTransform().Children().size(), 0u);
}

TEST_F(ShopTest, ABadgeShowsWhileAWeaponCanBeUpgradedAndAnEarlierPulseNeverRunsOn) {
    // Exactly the price of level 1, so the badge must show at equality too.
    OpenPistol(100, 1, 5);
    // Both references are taken while the badges are shown and are used again after they have been
    // hidden.
    engine::Object& badge = engine::FindObject("WeaponCard_Pistol")->GetTransform().Find("Badge")->GetObject();
    engine::Object& menuBadge = *engine::FindObject("UpgradeBadge");
    Advance(1.5f);  // popped in, and pulsing
    ASSERT_TRUE(badge.IsActiveSelf());
    EXPECT_TRUE(menuBadge.IsActiveSelf());

    // Updates again while the badge pulses. A pulse that was not stopped would keep the scale near
    // full size, far above the 0.1 allowed below.
    menu->WeaponUpgradeControllerUI()->UpdateAllWeaponPanels();
    Advance(0.3f);
    EXPECT_LT(badge.GetTransform().LocalScale().x, 0.1f) << "the pop-in starts again from nothing, alone";

    // Without coins the weapon can no longer be upgraded, so both badges must go once the panels
    // are updated.
    resources->SetCoins(0);
    menu->WeaponUpgradeControllerUI()->UpdateAllWeaponPanels();
    Advance(1.2f);
    EXPECT_FALSE(badge.IsActiveSelf());
    EXPECT_FALSE(menuBadge.IsActiveSelf());
    Advance(2);
    EXPECT_EQ(badge.GetTransform().LocalScale().x, 0) << "no pulse grows the hidden badge again";
}

TEST_F(ShopTest, TheWalletShowsTheOneBalanceAndRefusesWhatItCannotPay) {
    const engine::Ref<CurrencyControllerUI> wallet = menu->CurrencyControllerUI();
    resources->SetCoins(77);
    EXPECT_EQ(TextOf("Wallet", "Amount"), "77") << "in the same frame";

    // 78 is one more than the balance. The negative amount must be refused as well, since
    // subtracting it would add coins.
    EXPECT_FALSE(wallet->TryRemoveMainCurrency(78));
    EXPECT_FALSE(wallet->TryRemoveMainCurrency(-5));
    EXPECT_EQ(resources->Coins(), 77);
    // Paying the whole balance is allowed, and the zero must reach the disk without a separate
    // save call.
    EXPECT_TRUE(wallet->TryRemoveMainCurrency(77));
    EXPECT_EQ(SavedGame().Resources.Coins, 0);

    wallet->AddMainCurrency(INT_MAX);
    // Ten more would overflow an int. The balance has to stay at the maximum and not wrap to a
    // negative number.
    wallet->AddMainCurrency(10);
    EXPECT_EQ(saves->Data()->Resources.Coins, INT_MAX);
}

/// Cost curves of one value at every level, and the weapon's remote balance row.
TEST_F(ShopTest, CostsTruncateTheCurvesBeforeTheRemoteMultipliersAndTheScreenPriceHasNone) {
    struct Case {
        float shardCurve, shardMultiplier;
        float coinCurve, coinMultiplier;
        int shards, cardPrice, screenPrice;
    };
    // First row: 9.7 is cut to 9, and 9 x 1.25 = 11.25 gives 11; multiplying first would give
    // 12.125 and so 12. The other rows fix the rounding of halves to the even number: 12.5 becomes
    // 12 and 17.5 becomes 18. Coins follow the same order on the card, 100 x 2 = 200, while the
    // screen price stays at 100.
    for (const Case& row : {Case{9.7f, 1.25f, 150.9f, 1, 11, 150, 150}, Case{10, 1.25f, 100, 2, 12, 200, 100},
                            Case{14, 1.25f, 100, 1, 18, 100, 100}}) {
        // The balance row names its weapon by number, which must be that of the type set in the
        // config below, or the multipliers would not apply.
        CorvaskSpace::CorvaskManager::Statics().remoteConfig.WeaponStatsMultiplier = fmt::format(
            R"({{"WeaponDatas": [{{"weaponType": 1, "RequiredShardForLevelMultiplier": {},
                "RequiredCurrencyForLevelMultiplier": {}}}]}})",
            row.shardMultiplier, row.coinMultiplier);
        WeaponUpgradeConfig config;
        config.WeaponType = Weapon::Shotgun;
        // A constant curve gives the same value at every level, so the level 3 used below has no
        // influence.
        config.RequerdShardsForLevel = engine::Curve::Constant(row.shardCurve);
        config.RequerdCurrencyForLevel = engine::Curve::Constant(row.coinCurve);
        EXPECT_EQ(UpgradeCosts::RequiredShards(config, 3), row.shards) << row.shardCurve;
        EXPECT_EQ(UpgradeCosts::CardPrice(config, 3), row.cardPrice) << row.coinCurve;
        EXPECT_EQ(UpgradeCosts::ScreenPrice(config, 3), row.screenPrice) << row.coinCurve;
    }
}

TEST_F(ShopTest, AStatRowShowsAGainOfATenthEitherWayAndHidesASmallerOne) {
    const engine::Ref<StatPanelUI> row =
        engine::Instantiate(engine::Content::LoadTemplate("templates/shop/stat_row.json"),
                            {.parent = engine::FindObject("Screens")->GetTransform()})
            ->RequireComponent<StatPanelUI>();
    const auto text = [&row](std::string_view name) {
        return row->GetTransform().Find(name)->RequireComponent<engine::Text>()->GetText();
    };
    const auto shown = [&row] { return row->GetTransform().Find("Gain")->GetObject().IsActiveSelf(); };

    // The change is -0.05, smaller than a tenth, so both the gain and its arrow are hidden.
    row->SetStatPanel("Damage", 10, 9.95f);
    EXPECT_EQ(text("Current"), "10.0");
    EXPECT_FALSE(shown());
    EXPECT_FALSE(row->GetTransform().Find("Arrow")->GetObject().IsActiveSelf());
    row->SetStatPanel("Damage", 10, 10.1f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text("Gain"), "0.1");
    // A falling value counts by its size: 1.8 - 2 = -0.2 is shown, with its sign.
    row->SetStatPanel("Reload", 2, 1.8f);
    EXPECT_EQ(text("Gain"), "-0.2");
}

TEST_F(ShopTest, TheShippedCurvesCoverEveryLevelAndAskForAtLeastOneShard) {
    for (const char* weapon : {"pistol", "shotgun", "minigun", "flamethrower", "mortar"}) {
        const auto config = engine::Content::Load<WeaponUpgradeConfig>(fmt::format("weapons/{}_upgrades.json", weapon));
        // Goes one level past 21, where buying stops, so the curves are also checked just beyond
        // the last level a weapon can reach.
        for (int level = 1; level <= 22; ++level) {
            EXPECT_GE(UpgradeCosts::RequiredShards(*config, level), 1) << weapon << " at " << level;
            EXPECT_GE(UpgradeCosts::ScreenPrice(*config, level), 1) << weapon << " at " << level;
        }
        // A curve that ended earlier and then held its last value would give the same number for
        // both levels.
        EXPECT_LT(config->RequerdShardsForLevel.Evaluate(21), config->RequerdShardsForLevel.Evaluate(22)) << weapon;
    }
}

}  // namespace
