#pragma once

#include "battle/stats/stat.h"
#include "engine/content/asset.h"

/// A change of one stat, carried by buff cards and status effects, which add it to a unit's current value.
class StatModifier final : public engine::Asset {
public:
    void Fields(engine::FieldList& fields) override;

    AffectedUnits affectedUnits = AffectedUnits::Both;  ///< Whom the change is meant for; nothing depends on it.
    Stat stat;                                          ///< The stat it changes and by how much.
    /// True: the change is the amount times the owner's base value of the stat. False: it is the amount itself.
    bool isMultiplier = false;
};
