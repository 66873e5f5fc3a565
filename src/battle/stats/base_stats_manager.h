#pragma once

#include "battle/stats/stat.h"
#include "engine/scene/component.h"

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

/// A unit's two stat tables: the base values, fixed when the unit is created, and the current values, which start as
/// a copy of them. Buff cards, status effects and damage change the current values, and the rest of the battle reads
/// them.
class BaseStatsManager : public engine::Component {
public:
    void Inject(engine::Container& container) override;

    /// Builds both tables from the unit's lists and the remote balance. The base class runs it on creation.
    virtual void InitializeStats() = 0;
    /// Writes the values of the unit's lists into the current table, without the remote balance.
    virtual void SetDefaultStats() = 0;

    StatTable& BaseStats() { return baseStatValue; }
    const StatTable& BaseStats() const { return baseStatValue; }
    StatTable& CurrentStats() { return currentStatValue; }
    const StatTable& CurrentStats() const { return currentStatValue; }

protected:
    void OnCreate() override;

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem;
    StatTable baseStatValue;
    StatTable currentStatValue;
};
