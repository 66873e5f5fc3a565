/*
 * Checks the shard reward row and the unlock card of the win screen against a small weapon list.
 * The fixture registers the list, then a card template that uses it, and then spawns the row; the
 * tests compare the icons shown with those of the loaded list.
 */
#include "screens/end/shard_reward_controller_ui.h"
#include "screens/end/unlocked_weapon_ui.h"
#include "screens/shop/weapon_info_config.h"
#include "support/engine_test.h"

namespace {

/// A weapon list with icons for the shotgun and the minigun only, and the win screen's shard row with the shipped card
/// on that list.
class RewardCardsTest : public EngineTest {
protected:
    RewardCardsTest() {
        engine::Content::AddFile("ui/test_weapons.json", R"({"type": "WeaponInfoConfig", "WeaponInfos": [
            {"WeaponType": "Shotgun", "WeaponSprite": "ui/sprites/hud/star.svg"},
            {"WeaponType": "Minigun", "WeaponSprite": "ui/sprites/hud/disc.svg"}]})");
        // The same list that the cards name by path, so the expected icons come from its own
        // lookup.
        weapons = engine::Content::Load<WeaponInfoConfig>("ui/test_weapons.json");
        engine::Content::AddFile("templates/test_shard_card.json", R"({"template": "templates/end/shard_card.json",
            "components": {"ShardUI": {"weaponInfoConfig": "ui/test_weapons.json"}}})");
        // With "." as content the cards hang directly under the row, so its child count is the
        // number of cards.
        row = Spawn(R"({"name": "Row", "components": {"RectTransform": {},
            "ShardRewardControllerUI": {"content": ".", "shardUIPrefab": "templates/test_shard_card.json"}}})")
                  ->RequireComponent<ShardRewardControllerUI>();
    }

    static std::string AmountOn(const ShardUI& card) {
        return card.GetTransform().Find("Amount")->RequireComponent<engine::Text>()->GetText();
    }
    // Takes any component, as it is asked about shard cards and about the unlock card's owner. An
    // image with no sprite gives an empty reference.
    static engine::Ref<engine::Sprite> IconOn(const engine::Component& card, std::string_view image) {
        return card.GetTransform().Find(image)->RequireComponent<engine::Image>()->GetSprite();
    }

    engine::Ref<WeaponInfoConfig> weapons;
    engine::Ref<ShardRewardControllerUI> row;
};

TEST_F(RewardCardsTest, EachShardRewardGetsACardInOrderWithItsWeaponsIconAndAmountInPlaceOfTheLastWinsCards) {
    row->ShowShardReward(
        {{.ShardAmount = 5, .WeaponType = Weapon::Shotgun}, {.ShardAmount = 3, .WeaponType = Weapon::Minigun}});

    ASSERT_EQ(row->ShardUis().size(), 2u);
    EXPECT_EQ(AmountOn(*row->ShardUis()[0]), "+ 5");
    EXPECT_EQ(AmountOn(*row->ShardUis()[1]), "+ 3");
    EXPECT_EQ(IconOn(*row->ShardUis()[0], "Icon"), weapons->GetWeaponSprite(Weapon::Shotgun));
    EXPECT_EQ(IconOn(*row->ShardUis()[1], "Icon"), weapons->GetWeaponSprite(Weapon::Minigun));
    EXPECT_EQ(row->GetTransform().Children().size(), 2u);

    // A weapon missing from the list still gets its card and amount, just without an icon.
    row->ShowShardReward({{.ShardAmount = 1, .WeaponType = Weapon::Pistol}});
    // The children are counted after a frame, by which time the old cards' objects must have gone
    // as well as their list entries.
    RunFrames();
    ASSERT_EQ(row->ShardUis().size(), 1u) << "the last win's cards are cleared first";
    EXPECT_EQ(row->GetTransform().Children().size(), 1u);
    EXPECT_EQ(AmountOn(*row->ShardUis()[0]), "+ 1");
    EXPECT_FALSE(IconOn(*row->ShardUis()[0], "Icon")) << "the pistol has no entry";

    row->HideShardReward();
    RunFrames();
    EXPECT_TRUE(row->ShardUis().empty());
    EXPECT_TRUE(row->GetTransform().Children().empty());
    row->HideShardReward();  // an empty row stays empty
    EXPECT_TRUE(row->ShardUis().empty());
}

TEST_F(RewardCardsTest, TheUnlockCardStartsHiddenAndShowsOnlyForAWeaponOfTheList) {
    const engine::Ref<UnlockedWeaponUI> unlock = Spawn(R"({"name": "Unlock", "components": {"RectTransform": {},
        "UnlockedWeaponUI": {"card": "Card", "weaponImage": "Card/Image", "weaponInfoConfig": "ui/test_weapons.json"}},
        "children": [{"name": "Card", "components": {"RectTransform": {}},
                      "children": [{"name": "Image", "components": {"RectTransform": {}, "Image": {}}}]}]})")
                                                     ->RequireComponent<UnlockedWeaponUI>();
    RunFrames();
    // Find reaches the card while it is inactive, and this one reference serves for the checks
    // below.
    const engine::Object& card = unlock->GetTransform().Find("Card")->GetObject();
    EXPECT_FALSE(card.IsActiveSelf());

    // Unlike the shard row, the unlock card stays shut when the weapon has no entry.
    unlock->ShowUnlockWeapon(Weapon::Mortar);
    EXPECT_FALSE(card.IsActiveSelf()) << "the mortar has no entry";

    unlock->ShowUnlockWeapon(Weapon::Minigun);
    EXPECT_TRUE(card.IsActiveSelf());
    // The image lies under Card, so Find has to reach it by its bare name below the first level.
    EXPECT_EQ(IconOn(*unlock, "Image"), weapons->GetWeaponSprite(Weapon::Minigun));

    unlock->HideUnlockWeapon();
    EXPECT_FALSE(card.IsActiveSelf());
}

}  // namespace
