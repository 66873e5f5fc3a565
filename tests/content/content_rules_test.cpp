#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/buffs/buff_card.h"
#include "battle/effects/effect.h"
#include "battle/enemies/battle_field.h"
#include "battle/level/level_config.h"
#include "battle/stats/corvask_config_helper.h"
#include "battle/stats/enemy_stats_manager.h"
#include "battle/stats/stat_modifier.h"
#include "battle/stats/weapon_upgrade_config.h"
#include "battle/unlocks/unlock_weapon_controller.h"
#include "battle/waves/enemy_factory_config.h"
#include "engine/core/names.h"
#include "engine/storage/json_record.h"
#include "publisher_sdk/remote_config/corvask_remote_json_config.h"

// The rules read content without checking what it says: a stage whose shares fall short of 1 sometimes spawns
// nothing, a tier without a template cannot spawn, a stat that a table lacks cannot be read, and a weapon without an
// unlock entry is won but never dropped onto the wall. These tests read every shipped file and check that none of it
// breaks what the rules assume, whatever levels, cards and effects the folders hold.

namespace {

using engine::Ref;

constexpr float ShareTolerance = 1e-4f;
const std::string FactoryPath = "battle/enemy_factory.json";
const std::string UnlocksPath = "templates/buffs/battle_buffs.json";
const std::string BuiltInConfigPath = "publisher_sdk/GameConfig_parapet_1.0.0.json";

/// The JSON files of a content folder and all folders beneath it, as content paths, in name order.
std::vector<std::string> JsonFiles(const std::string& folder) {
    std::vector<std::string> paths;
    const std::filesystem::path root = engine::Content::Folder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

/// Each asset of that class in the folder, by path. Files of other classes are left out.
template <class T>
std::map<std::string, Ref<T>> AssetsIn(const std::string& folder) {
    std::map<std::string, Ref<T>> assets;
    for (const std::string& path : JsonFiles(folder)) {
        const std::optional<engine::ContentValue> type = engine::Content::ReadJson(path).Member("type");
        if (type && type->AsText() == engine::TypeName<T>()) assets[path] = engine::Content::Load<T>(path);
    }
    return assets;
}

std::string Name(EnemyType type, EnemyTier tier) {
    return fmt::format("{} {}", engine::EnumName(type), engine::EnumName(tier));
}

using EnemyKey = std::pair<EnemyType, EnemyTier>;

/// Which template the factory spawns for each type and tier: the first row of a type, and in it the first row of a
/// tier, as the factory looks them up.
std::map<EnemyKey, Ref<EnemyController>> FactoryTemplates(const EnemyFactoryConfig& factory) {
    std::map<EnemyKey, Ref<EnemyController>> templates;
    std::set<EnemyType> types;
    for (const EnemyFactoryConfig::EnemyData& type : factory.enemies) {
        if (!types.insert(type.enemyType).second) continue;
        for (const EnemyFactoryConfig::EnemyTierData& tier : type.tiers) {
            templates.try_emplace({type.enemyType, tier.enemyTier}, tier.enemyTierPrefab);
        }
    }
    return templates;
}

/// What a level breaks: stages whose shares do not add up to 1, tiers it can roll that the factory has no template
/// for, and rewards that lead nowhere: a weapon unlocked without an unlock entry, or shards for a weapon without
/// upgrades.
std::vector<std::string> LevelProblems(const LevelConfig& level,
                                       const std::map<EnemyKey, Ref<EnemyController>>& templates,
                                       const std::set<Weapon>& unlockEntries, const std::set<Weapon>& upgradable) {
    std::vector<std::string> problems;
    if (level.Waves.empty()) problems.push_back("no waves");
    for (size_t wave = 0; wave < level.Waves.size(); ++wave) {
        const std::vector<LevelConfig::EnemySettings>& stages = level.Waves[wave].TypeSettings;
        for (size_t stage = 0; stage < stages.size(); ++stage) {
            const std::string where = fmt::format("wave {} stage {}", wave + 1, stage + 1);
            if (stages[stage].EnemyAmount <= 0) continue;  // Skipped: it rolls nothing.
            float shares = 0;
            for (const LevelConfig::TierSettings& tier : stages[stage].tierSettings) {
                shares += tier.AmountInPercetage;
                if (tier.AmountInPercetage < 0) problems.push_back(where + ": a share below 0");
                const EnemyKey key{stages[stage].EnemyType, tier.EnemyTier};
                if (tier.AmountInPercetage > 0 && !templates.contains(key)) {
                    problems.push_back(where + ": no template for " + Name(key.first, key.second));
                }
            }
            if (std::abs(shares - 1) > ShareTolerance) {
                problems.push_back(fmt::format("{}: shares add up to {}", where, shares));
            }
        }
    }
    if (level.UnlockWeapon != Weapon::None && !unlockEntries.contains(level.UnlockWeapon)) {
        problems.push_back(
            fmt::format("the {} is unlocked without an unlock entry", engine::EnumName(level.UnlockWeapon)));
    }
    for (const LevelConfig::ShardReward& reward : level.ShardRewards) {
        if (!upgradable.contains(reward.WeaponType)) {
            problems.push_back(
                fmt::format("shards for the {}, which has no upgrades", engine::EnumName(reward.WeaponType)));
        }
    }
    return problems;
}

/// Each weapon's stat table: every stat that its upgrade asset's base list or level curves name.
std::map<Weapon, std::set<StatType>> WeaponTables() {
    std::map<Weapon, std::set<StatType>> tables;
    for (const auto& [path, upgrades] : AssetsIn<WeaponUpgradeConfig>("weapons")) {
        std::set<StatType>& table = tables[upgrades->WeaponType];
        for (const Stat& stat : upgrades->BaseStats) table.insert(stat.statName);
        for (const WeaponUpgradeConfig::StatUpgrades& row : upgrades->StatsUprades) table.insert(row.StatType);
    }
    return tables;
}

/// The weapons that the unlock entries drop onto the wall.
std::set<Weapon> UnlockEntries() {
    std::set<Weapon> weapons;
    for (const UnlockWeaponController::LockedWeapon& entry :
         engine::Content::Load<UnlockWeaponController>(UnlocksPath)->unlockWeaponBuffs) {
        for (const WeaponInfo& drop : entry.weaponUnlockBuff->unlockWeapons) {
            if (drop.weaponType == entry.weaponUnlockBuff->weapon) weapons.insert(drop.weaponType);
        }
    }
    return weapons;
}

std::set<Weapon> Keys(const std::map<Weapon, std::set<StatType>>& tables) {
    std::set<Weapon> keys;
    for (const auto& [weapon, table] : tables) keys.insert(weapon);
    return keys;
}

/// Whether another file names the file by its path. A template part may refer to objects of the template that holds
/// it, so it loads only as part of that one.
bool IsReferred(const std::string& path, const std::map<std::string, std::string>& texts) {
    const std::string quoted = '"' + path + '"';
    return std::ranges::any_of(
        texts, [&](const auto& file) { return file.first != path && file.second.find(quoted) != std::string::npos; });
}

// The showcase's components belong to the desktop program, whose own tests load it.
bool IsShowcase(const std::string& path) {
    return path.find("showcase") != std::string::npos;
}

class ContentRulesTest : public BattleField {};

TEST_F(ContentRulesTest, EveryFileLoads) {
    std::map<std::string, std::string> texts;
    for (const std::string& path : JsonFiles("")) texts[path] = engine::Content::ReadText(path);
    ASSERT_GT(texts.size(), 100u);
    for (const auto& [path, text] : texts) {
        try {
            if (path.starts_with("publisher_sdk/")) {
                EXPECT_TRUE(CorvaskSpace::CorvaskRemoteJSONConfig::Read(text)) << path;
            } else if (engine::Content::ReadJson(path).Member("type")) {
                engine::Content::LoadAsset(path, typeid(engine::Asset));
            } else if (!IsShowcase(path) && !IsReferred(path, texts)) {
                engine::Content::LoadTemplate(path);
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning), testing::IsEmpty());
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), testing::IsEmpty());
}

TEST_F(ContentRulesTest, EveryLevelSharesOutEachStageRollsOnlyTiersWithTemplatesAndRewardsOnlyWhatCanBeUsed) {
    const auto templates = FactoryTemplates(*engine::Content::Load<EnemyFactoryConfig>(FactoryPath));
    const std::set<Weapon> unlockEntries = UnlockEntries();
    const std::set<Weapon> upgradable = Keys(WeaponTables());
    const auto levels = AssetsIn<LevelConfig>("battle/levels");
    ASSERT_FALSE(levels.empty());
    for (const auto& [path, level] : levels) {
        EXPECT_THAT(LevelProblems(*level, templates, unlockEntries, upgradable), testing::IsEmpty()) << path;
        EXPECT_GT(level->CurrencyReward, 0) << path << ": every win pays coins";
        EXPECT_TRUE(std::ranges::any_of(level->ShardRewards, [](const auto& reward) { return reward.ShardAmount > 0; }))
            << path << ": every win pays shards";
    }
}

TEST_F(ContentRulesTest, ALevelThatBreaksTheRulesIsCaught) {
    engine::Content::AddFile("battle/levels_fixture/broken.json", R"({"type": "LevelConfig", "UnlockWeapon": "Mortar",
        "ShardRewards": [{"ShardAmount": 5, "WeaponType": "Minigun"}],
        "Waves": [{"TypeSettings": [
            {"EnemyAmount": 4, "EnemyType": "Warrior", "tierSettings": [
                {"EnemyTier": "TYPE_1", "AmountInPercetage": 0.5}, {"EnemyTier": "TYPE_2", "AmountInPercetage": 0.4}]},
            {"EnemyAmount": 0, "EnemyType": "Warrior", "tierSettings": []},
            {"EnemyAmount": 1, "EnemyType": "Boss", "tierSettings": [
                {"EnemyTier": "TYPE_3", "AmountInPercetage": 1}, {"EnemyTier": "TYPE_6", "AmountInPercetage": 0}]}]}]})");
    const auto level = engine::Content::Load<LevelConfig>("battle/levels_fixture/broken.json");
    const std::map<EnemyKey, Ref<EnemyController>> templates{{{EnemyType::Warrior, EnemyTier::TYPE_1}, {}},
                                                             {{EnemyType::Warrior, EnemyTier::TYPE_2}, {}}};

    EXPECT_THAT(LevelProblems(*level, templates, {Weapon::Shotgun}, {Weapon::Pistol}),
                testing::ElementsAre(
                    "wave 1 stage 1: shares add up to 0.9", "wave 1 stage 3: no template for Boss TYPE_3",
                    "the Mortar is unlocked without an unlock entry", "shards for the Minigun, which has no upgrades"))
        << "a skipped stage and a share of 0 roll nothing, so they need neither shares nor a template";
}

TEST_F(ContentRulesTest, EachEnemyOfTheFactoryIsWhatItsRowSaysAndHasABalanceRowInTheBuiltInConfiguration) {
    const std::optional<CorvaskSpace::CorvaskRemoteJSONConfig> config =
        CorvaskSpace::CorvaskRemoteJSONConfig::Read(engine::Content::ReadText(BuiltInConfigPath));
    ASSERT_TRUE(config && config->game_config);
    CorvaskConfigHelper::EnemysBalanceData balance;
    ASSERT_TRUE(engine::FromJson(config->game_config->EnemyStatsMultipliers, balance));

    const auto templates = FactoryTemplates(*engine::Content::Load<EnemyFactoryConfig>(FactoryPath));
    std::map<EnemyType, int> tiers;
    for (const auto& [key, prefab] : templates) {
        const std::string name = Name(key.first, key.second);
        ASSERT_TRUE(prefab) << name;
        ++tiers[key.first];
        EXPECT_EQ(Name(prefab->EnemyType(), prefab->EnemyTier()), name) << "its balance row is looked up by its own";
        const auto row = std::ranges::find_if(balance.EnemyDatas, [&](const CorvaskConfigHelper::EnemyData& data) {
            return data.EnemyType == key.first && data.EnemyTier == key.second;
        });
        ASSERT_TRUE(row != balance.EnemyDatas.end()) << name << " has no balance row";
        EXPECT_GT(row->HealthMultiplier, 0) << name;
        EXPECT_GT(row->DamageMultiplier, 0) << name;
    }
    EXPECT_EQ(tiers[EnemyType::Warrior], 6);
    EXPECT_GE(tiers[EnemyType::Explosive], 2);
    EXPECT_GE(tiers[EnemyType::Boss], 2);
}

TEST_F(ContentRulesTest, EveryStatThatACardOrAnEffectChangesIsInTheTablesItChanges) {
    const std::map<Weapon, std::set<StatType>> weapons = WeaponTables();
    const auto cards = AssetsIn<BuffCard>("battle/buff_cards");
    ASSERT_FALSE(cards.empty());
    for (const auto& [path, card] : cards) {
        if (card->cardModifiers.empty()) continue;
        ASSERT_TRUE(weapons.contains(card->weapon)) << path << ": its weapon has no stat table";
        for (const StatInfo& line : card->cardModifiers) {
            EXPECT_TRUE(weapons.at(card->weapon).contains(line.statModifier->stat.statName))
                << path << ": " << line.modifierLabel;
        }
    }

    // Projectiles carry the effects to every kind of enemy, so each enemy's table needs each stat they name.
    std::map<std::string, std::set<StatType>> enemies;
    for (const auto& [key, prefab] : FactoryTemplates(*engine::Content::Load<EnemyFactoryConfig>(FactoryPath))) {
        const Ref<EnemyController> enemy = engine::Instantiate(prefab, {.position = engine::Vec3(0, 0, 20)});
        for (const auto& [stat, value] : enemy->WeaponStats()->BaseStats())
            enemies[Name(key.first, key.second)].insert(stat);
    }
    const auto effects = AssetsIn<Effect>("battle/effects");
    ASSERT_FALSE(effects.empty());
    for (const auto& [path, effect] : effects) {
        for (const Ref<StatModifier>& modifier : effect->statModifiers) {
            for (const auto& [enemy, table] : enemies) {
                EXPECT_TRUE(table.contains(modifier->stat.statName))
                    << path << " changes stat " << static_cast<int>(modifier->stat.statName) << ", which " << enemy
                    << " lacks";
            }
        }
    }
}

}  // namespace
