/*
 * Reads stats from content and turns lists of them into tables that can be scaled.
 */
#include "battle/stats/stat.h"

#include <stdexcept>

#include <fmt/format.h>

void Stat::Fields(engine::FieldList& fields) {
    fields.Optional("statName", statName);
    fields.Optional("value", value);
}

StatTable BuildStatTable(const std::vector<Stat>& stats) {
    StatTable table;
    for (const Stat& stat : stats) {
        // emplace keeps an existing entry and returns false, which exposes the duplicate.
        if (!table.emplace(stat.statName, stat.value).second) {
            throw std::invalid_argument(
                fmt::format("{} is listed twice", engine::EnumNames<StatType>[static_cast<size_t>(stat.statName)]));
        }
    }
    return table;
}

void ScaleStat(StatTable& table, StatType stat, float multiplier) {
    // Uses find because operator[] would add a missing stat with value 0.
    if (const auto entry = table.find(stat); entry != table.end()) entry->second *= multiplier;
}
