/*
 * Checks the shipped content rather than the code: the card lists, drop cards, weapon stat tables,
 * names, icons and the application template are loaded and compared with each other. The tests
 * share the fixture and the weapon list but no loaded state. Many expectations stream a card's
 * header or a weapon's number, which tells which JSON entry to look at when one fails.
 */
#include <map>
#include <set>

#include "battle/buffs/buff_card.h"
#include "battle/buffs/buff_card_ui.h"
#include "battle/buffs/buff_controller_settings.h"
#include "battle/stats/stat_modifier.h"
#include "battle/stats/weapon_upgrade_config.h"
#include "battle/unlocks/unlock_weapon_controller.h"
#include "screens/menu_ui.h"
#include "screens/shop/weapon_info_config.h"
#include "support/engine_test.h"
#include "support/project_folder.h"

namespace {

using ShippedBuffCardsTest = EngineTest;

// Kept by hand: a weapon added to the game is checked by the loops below only once it is listed
// here.
constexpr Weapon Weapons[] = {Weapon::Pistol, Weapon::Shotgun, Weapon::Minigun, Weapon::Flamethrower, Weapon::Mortar};

int CountOf(const std::vector<engine::Ref<BuffCard>>& cards, Weapon weapon) {
    return static_cast<int>(
        std::ranges::count_if(cards, [weapon](const auto& card) { return card->weapon == weapon; }));
}

TEST_F(ShippedBuffCardsTest, EveryWeaponHasCardsOfBothKindsAndEveryWeaponButThePistolADropCard) {
    const auto config = engine::Content::Load<BuffControllerSettings>("battle/buff_cards/buff_controller_config.json");
    for (const Weapon weapon : Weapons) {
        EXPECT_GE(CountOf(config->OneTimeBuffCards, weapon), 1) << static_cast<int>(weapon);
        // One-time cards can run out, so the repeatable ones have to fill the screen. With the
        // pistol alone on the wall that takes three of its own cards; another weapon needs just
        // one.
        EXPECT_GE(CountOf(config->repeatableBuffCards, weapon), weapon == Weapon::Pistol ? 3 : 1)
            << "the pistol fills the three slots on its own";
    }

    // Reads the controller straight out of the template without placing a battle, so isUnlocked
    // below is the value written in the JSON.
    const auto unlocks = engine::Content::Load<UnlockWeaponController>("templates/buffs/battle_buffs.json");
    std::set<Weapon> dropped;
    for (const UnlockWeaponController::LockedWeapon& entry : unlocks->unlockWeaponBuffs) {
        const BuffCard& card = *entry.weaponUnlockBuff;
        // An assertion and not an expectation, because the next line reads element 0.
        ASSERT_EQ(card.unlockWeapons.size(), 1u) << card.header;
        EXPECT_EQ(card.unlockWeapons[0].weaponType, card.weapon) << card.header;
        EXPECT_FALSE(entry.isUnlocked) << "the save decides";
        dropped.insert(card.weapon);
    }
    // Comparing sets ignores the order of the entries and demands that the pistol has no drop
    // card.
    EXPECT_EQ(dropped, (std::set{Weapon::Shotgun, Weapon::Minigun, Weapon::Mortar, Weapon::Flamethrower}));
}

TEST_F(ShippedBuffCardsTest, CardsChangeOnlyStatsThatTheirWeaponsTablesHave) {
    std::map<Weapon, std::set<StatType>> tables;
    for (const auto& file : std::filesystem::directory_iterator(ProjectFolder() / "content/weapons")) {
        // Each entry of the folder is loaded as an upgrade table, so a file of another kind there
        // would break this test. Only the file name is kept, since Load takes paths relative to
        // the content folder.
        const auto upgrades = engine::Content::Load<WeaponUpgradeConfig>("weapons/" + file.path().filename().string());
        for (const Stat& stat : upgrades->BaseStats) tables[upgrades->WeaponType].insert(stat.statName);
    }
    // Without this check an empty set of tables would let the loop below skip the stat comparison
    // for each card and still pass.
    ASSERT_TRUE(tables.contains(Weapon::Pistol));
    const auto config = engine::Content::Load<BuffControllerSettings>("battle/buff_cards/buff_controller_config.json");
    for (const auto* list : {&config->OneTimeBuffCards, &config->repeatableBuffCards}) {
        for (const engine::Ref<BuffCard>& card : *list) {
            EXPECT_TRUE(card->buffSprite) << card->header;
            EXPECT_FALSE(card->cardModifiers.empty()) << card->header;
            if (!tables.contains(card->weapon)) continue;  // Its stat table is not in the game yet.
            for (const StatInfo& line : card->cardModifiers) {
                // The entry is known to exist by now, so operator[] finds it and doesn't add an
                // empty one.
                EXPECT_TRUE(tables[card->weapon].contains(line.statModifier->stat.statName))
                    << card->header << ": " << line.modifierLabel;
            }
        }
    }
}

TEST_F(ShippedBuffCardsTest, EveryWeaponHasANameAndAnIcon) {
    const auto names = engine::Content::Load<WeaponInfoConfig>("ui/weapon_info_config.json");
    for (const Weapon weapon : Weapons) {
        EXPECT_FALSE(names->GetWeaponName(weapon).empty()) << static_cast<int>(weapon);
        EXPECT_TRUE(names->GetWeaponSprite(weapon)) << static_cast<int>(weapon);
    }
}

TEST_F(ShippedBuffCardsTest, TheHubHoldsTheCardScreenHiddenWithItsButtonsOff) {
    // The template is loaded but not instantiated, so the checks see the values as they were
    // authored, before any component has run.
    const engine::Ref<engine::Object> application = engine::Content::LoadTemplate("templates/application.json");
    const engine::Ref<BuffCardsController> screen =
        application->GetTransform().Find("MenuUI")->RequireComponent<MenuUI>()->BuffCardUI();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->GetObject().IsActiveSelf());
    // The screen's object is active and yet not shown, so being hidden is a state of the screen
    // itself and not of its object.
    EXPECT_FALSE(screen->IsShown());
    ASSERT_EQ(screen->BuffCardUIs().size(), 3u);
    for (int slot = 0; slot < 3; ++slot) {
        // Slots count from 0 but names from 1: slot 0 holds BuffCard1 and ClaimButton1.
        const std::string number = std::to_string(slot + 1);
        EXPECT_EQ(screen->BuffCardUIs()[slot]->GetObject().Name(), "BuffCard" + number);
        const engine::Ref<engine::Button> claim = screen->BuffCardUIs()[slot]->ClaimButton();
        EXPECT_EQ(claim->GetObject().Name(), "ClaimButton" + number);
        EXPECT_FALSE(claim->IsInteractableSelf());
    }
    const engine::Ref<engine::Transform> continueButton = screen->GetTransform().Find("BuffContinueButton");
    ASSERT_TRUE(continueButton);
    EXPECT_FALSE(continueButton->RequireComponent<engine::Button>()->IsInteractableSelf());
}

}  // namespace
