/*
 * Checks the lookup of balance multipliers, by type and tier for an enemy and by weapon for a
 * weapon. The rows come from built-in tables or from JSON text in the remote config, which is
 * static state shared with the helper: a test writes its text there and then asks. The result is
 * optional, so "no such row" and "text that cannot be read" stay apart from a row whose multiplier
 * is one.
 */
#include "battle/stats/corvask_config_helper.h"

#include "publisher_sdk/core/corvask_manager.h"
#include "support/engine_test.h"

namespace {

using Helper = CorvaskConfigHelper;

class CorvaskConfigHelperTest : public EngineTest {
protected:
    // Returned by reference, so that an assignment in a test changes the very config the helper
    // reads.
    static RemoteGameConfig& Balance() { return CorvaskSpace::CorvaskManager::Statics().remoteConfig; }

    static std::optional<float> WarriorHealth() {
        // In the JSON texts of these tests this key is written as numbers: EnemyType 0 is Warrior
        // and EnemyTier 1 is TYPE_2.
        const std::optional<Helper::EnemyData> row =
            Helper::GetEnemyMultiplierData(EnemyType::Warrior, EnemyTier::TYPE_2);
        return row ? std::optional(row->HealthMultiplier) : std::nullopt;
    }
};

TEST_F(CorvaskConfigHelperTest, TheBuiltInTablesHaveTheirRowsAndNoOthers) {
    const std::pair<EnemyType, EnemyTier> listed[] = {{EnemyType::Warrior, EnemyTier::TYPE_1},
                                                      {EnemyType::Warrior, EnemyTier::TYPE_2},
                                                      {EnemyType::Warrior, EnemyTier::TYPE_3},
                                                      {EnemyType::Explosive, EnemyTier::TYPE_1},
                                                      {EnemyType::Boss, EnemyTier::TYPE_1}};
    for (const auto& [type, tier] : listed) {
        const std::optional<Helper::EnemyData> row = Helper::GetEnemyMultiplierData(type, tier);
        ASSERT_TRUE(row) << static_cast<int>(type) << "/" << static_cast<int>(tier);
        EXPECT_EQ(row->EnemyType, type);
        EXPECT_EQ(row->EnemyTier, tier);
        // The built-in rows hold ones, so they leave a unit's stats as they are.
        EXPECT_EQ(row->HealthMultiplier, 1);
        EXPECT_EQ(row->XpMultiplier, 1);
    }
    // A known type with an unlisted tier gets nothing; the lookup does not fall back on the
    // nearest tier of that type.
    EXPECT_FALSE(Helper::GetEnemyMultiplierData(EnemyType::Warrior, EnemyTier::TYPE_4));
    EXPECT_FALSE(Helper::GetEnemyMultiplierData(EnemyType::Explosive, EnemyTier::TYPE_2));

    for (const Weapon weapon :
         {Weapon::Pistol, Weapon::Shotgun, Weapon::Minigun, Weapon::Flamethrower, Weapon::Mortar}) {
        const std::optional<Helper::WeaponData> row = Helper::GetWeaponMultiplierData(weapon);
        ASSERT_TRUE(row) << static_cast<int>(weapon);
        EXPECT_EQ(row->weaponType, weapon);
        EXPECT_EQ(row->RequiredCurrencyForLevelMultiplier, 1);
    }
    EXPECT_FALSE(Helper::GetWeaponMultiplierData(Weapon::None));
}

TEST_F(CorvaskConfigHelperTest, ReadsEveryMemberOfTheFirstMatchingRow) {
    // The first row has the right type but the wrong tier, and the last two both match. Reading
    // 1.5, and neither 9 nor 7, shows that both keys are compared and that the earlier match wins.
    Balance().EnemyStatsMultipliers = R"({"EnemyDatas": [
        {"EnemyType": 0, "EnemyTier": 0, "HealthMultiplier": 9},
        {"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 1.5, "DamageMultiplier": 2, "XpMultiplier": 3},
        {"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 7}]})";
    // Each member has its own value from 2 to 7, so two members read into each other's place would
    // show up. The second row for the same weapon must not override the first.
    Balance().WeaponStatsMultiplier = R"({"WeaponDatas": [
        {"weaponType": 4, "DamageMultiplier": 2, "ReloadSpeedMultiplier": 3, "ShootRateMultiplier": 4,
         "AmmoMultiplier": 5, "RequiredShardForLevelMultiplier": 6, "RequiredCurrencyForLevelMultiplier": 7},
        {"weaponType": 4, "DamageMultiplier": 8}]})";

    const std::optional<Helper::EnemyData> enemy =
        Helper::GetEnemyMultiplierData(EnemyType::Warrior, EnemyTier::TYPE_2);
    const std::optional<Helper::WeaponData> weapon = Helper::GetWeaponMultiplierData(Weapon::Mortar);

    ASSERT_TRUE(enemy);
    EXPECT_EQ(std::tuple(enemy->HealthMultiplier, enemy->DamageMultiplier, enemy->XpMultiplier),
              std::tuple(1.5f, 2.f, 3.f));
    ASSERT_TRUE(weapon);
    EXPECT_EQ(std::tuple(weapon->DamageMultiplier, weapon->ReloadSpeedMultiplier, weapon->ShootRateMultiplier,
                         weapon->AmmoMultiplier, weapon->RequiredShardForLevelMultiplier,
                         weapon->RequiredCurrencyForLevelMultiplier),
              std::tuple(2.f, 3.f, 4.f, 5.f, 6.f, 7.f));
}

TEST_F(CorvaskConfigHelperTest, AMultiplierThatCannotBeUsedCountsAsOne) {
    struct Case {
        const char* text;
        std::optional<float> health;
    };
    // Two outcomes are kept apart here. A multiplier that is missing or negative counts as 1 and
    // the row still stands, while zero is a valid value and stays 0. A number too large for a
    // float, such as 1e300, a string in place of a number, text that is cut short or a list at the
    // top level gives no row at all.
    const Case cases[] = {
        {R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 1}]})", 1.f},
        {R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": -2}]})", 1.f},
        {R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 0}]})", 0.f},
        {R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 1e300}]})", std::nullopt},
        {R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 0}]})", std::nullopt},
        {R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": "2"}]})", std::nullopt},
        {R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 2},)", std::nullopt},
        {R"([{"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 2}])", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& test : cases) {
        Balance().EnemyStatsMultipliers = test.text;
        EXPECT_EQ(WarriorHealth(), test.health) << test.text;
    }
    // The texts that could not be read have logged warnings; they are taken out here because this
    // test is not about them.
    TakeLog(engine::LogLevel::Warning);
}

TEST_F(CorvaskConfigHelperTest, ATextIsReadAgainOnlyWhenItChanges) {
    Balance().EnemyStatsMultipliers = "not a table";
    EXPECT_FALSE(WarriorHealth());
    EXPECT_FALSE(WarriorHealth());
    // Two lookups but one warning: a failed read is remembered just as a good one is, so asking
    // for every unit does not fill the log.
    EXPECT_EQ(TakeLog(engine::LogLevel::Warning).size(), 1u) << "a text that cannot be read is reported once";

    Balance().EnemyStatsMultipliers = R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 4}]})";
    EXPECT_EQ(WarriorHealth(), 4.f);
    // It differs from the text before in a single digit and has the same length, so the change is
    // found only by comparing the contents.
    Balance().EnemyStatsMultipliers = R"({"EnemyDatas": [{"EnemyType": 0, "EnemyTier": 1, "HealthMultiplier": 5}]})";
    EXPECT_EQ(WarriorHealth(), 5.f);
}

}  // namespace
