#pragma once

#include <map>
#include <vector>

#include "battle/level/battle_enums.h"
#include "engine/content/fields.h"

/// One stat of a unit and its amount, as content lists it.
struct Stat {
    void Fields(engine::FieldList& fields);

    StatType statName = StatType::Damage;
    float value = 0;
};

/// A unit's stats by key. A unit's table holds only the stats its lists name; reading any other fails.
using StatTable = std::map<StatType, float>;

/// One entry for each stat of the list. Throws `std::invalid_argument` when the list names a stat twice.
StatTable BuildStatTable(const std::vector<Stat>& stats);
/// Multiplies the stat when the table has it, and leaves a table without it as it is.
void ScaleStat(StatTable& table, StatType stat, float multiplier);
