/*
 * Turns the two remote balance texts into typed rows and finds the row for one enemy or weapon.
 * Each lookup takes the current text and hands it to Parse with that table's cache, which is held
 * in the launch state. Parse reads the JSON again only when the text has changed and sanitises the
 * rows before anyone sees them. FirstRow then scans them in order.
 */
#include "battle/stats/corvask_config_helper.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/storage/json_record.h"
#include "publisher_sdk/core/corvask_manager.h"

namespace {

/// The rows of a balance text, kept until the text changes.
template <class Balance>
struct ParsedText {
    // Tells a cache never filled from one filled with an empty text, as the text member is empty
    // in both.
    bool parsed = false;
    std::string text;
    Balance balance;
};

struct ParsedTexts {
    ParsedText<CorvaskConfigHelper::EnemysBalanceData> enemies;
    ParsedText<CorvaskConfigHelper::WeaponBalanceData> weapons;
};

void Sanitise(float& multiplier) {
    // The finite test is needed because NaN < 0 is false, so the range test alone would let NaN
    // through. For example, -0.5 and infinity become 1, while 0 stays 0.
    if (!std::isfinite(multiplier) || multiplier < 0) multiplier = 1;
}

void Sanitise(CorvaskConfigHelper::EnemyData& row) {
    // The list holds pointers so that the loop corrects the row itself; a list of floats would
    // hold copies.
    for (float* multiplier : {&row.HealthMultiplier, &row.DamageMultiplier, &row.XpMultiplier}) Sanitise(*multiplier);
}

void Sanitise(CorvaskConfigHelper::WeaponData& row) {
    for (float* multiplier :
         {&row.DamageMultiplier, &row.ReloadSpeedMultiplier, &row.ShootRateMultiplier, &row.AmmoMultiplier,
          &row.RequiredShardForLevelMultiplier, &row.RequiredCurrencyForLevelMultiplier}) {
        Sanitise(*multiplier);
    }
}

// The member pointer picks the row vector, so one function serves both tables. The returned
// reference points into the cache, and its rows last only until a changed text for the same table
// is parsed.
template <class Balance, class Row>
const Balance& Parse(ParsedText<Balance>& cache, const std::string& text, std::vector<Row> Balance::*rows,
                     std::string_view table) {
    if (cache.parsed && cache.text == text) return cache.balance;
    // The text is stored before it is read, so one that fails to parse is tried and logged once,
    // not again at each lookup.
    cache = {.parsed = true, .text = text, .balance = {}};
    if (const engine::Result read = engine::FromJson(text, cache.balance); !read) {
        // A half-read text would give some rows and not others; none at all is easier to notice.
        engine::Log::Warning("The {} balance cannot be read, so its multipliers are 1: {}", table, read.error);
        cache.balance = {};
    }
    for (Row& row : cache.balance.*rows) Sanitise(row);
    return cache.balance;
}

// Returns a copy, so the result stays valid when the cache is later replaced. When several rows
// match, the first wins.
template <class Row, class Matches>
std::optional<Row> FirstRow(const std::vector<Row>& rows, Matches matches) {
    const auto found = std::ranges::find_if(rows, matches);
    if (found == rows.end()) return std::nullopt;
    return *found;
}

}  // namespace

void CorvaskConfigHelper::EnemyData::Fields(engine::FieldList& fields) {
    fields.Optional("EnemyType", EnemyType);
    fields.Optional("EnemyTier", EnemyTier);
    fields.Optional("HealthMultiplier", HealthMultiplier);
    fields.Optional("DamageMultiplier", DamageMultiplier);
    fields.Optional("XpMultiplier", XpMultiplier);
}

void CorvaskConfigHelper::EnemysBalanceData::Fields(engine::FieldList& fields) {
    fields.Optional("EnemyDatas", EnemyDatas);
}

void CorvaskConfigHelper::WeaponData::Fields(engine::FieldList& fields) {
    fields.Optional("weaponType", weaponType);
    fields.Optional("DamageMultiplier", DamageMultiplier);
    fields.Optional("ReloadSpeedMultiplier", ReloadSpeedMultiplier);
    fields.Optional("ShootRateMultiplier", ShootRateMultiplier);
    fields.Optional("AmmoMultiplier", AmmoMultiplier);
    fields.Optional("RequiredShardForLevelMultiplier", RequiredShardForLevelMultiplier);
    fields.Optional("RequiredCurrencyForLevelMultiplier", RequiredCurrencyForLevelMultiplier);
}

void CorvaskConfigHelper::WeaponBalanceData::Fields(engine::FieldList& fields) {
    fields.Optional("WeaponDatas", WeaponDatas);
}

std::optional<CorvaskConfigHelper::EnemyData> CorvaskConfigHelper::GetEnemyMultiplierData(::EnemyType enemyType,
                                                                                          ::EnemyTier enemyTier) {
    const std::string& text = CorvaskSpace::CorvaskManager::Statics().remoteConfig.EnemyStatsMultipliers;
    const EnemysBalanceData& balance =
        Parse(engine::LaunchState<ParsedTexts>().enemies, text, &EnemysBalanceData::EnemyDatas, "enemy");
    return FirstRow(balance.EnemyDatas,
                    [&](const EnemyData& row) { return row.EnemyType == enemyType && row.EnemyTier == enemyTier; });
}

std::optional<CorvaskConfigHelper::WeaponData> CorvaskConfigHelper::GetWeaponMultiplierData(Weapon weaponType) {
    const std::string& text = CorvaskSpace::CorvaskManager::Statics().remoteConfig.WeaponStatsMultiplier;
    const WeaponBalanceData& balance =
        Parse(engine::LaunchState<ParsedTexts>().weapons, text, &WeaponBalanceData::WeaponDatas, "weapon");
    return FirstRow(balance.WeaponDatas, [&](const WeaponData& row) { return row.weaponType == weaponType; });
}
