#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"

class StatModifier;

/// A status effect that a projectile carries to the enemies it hits, such as burning or slowing. Copies on an enemy
/// are references to the one asset, and two effects are the same when they are the same asset.
class Effect final : public engine::Asset {
public:
    void Fields(engine::FieldList& fields) override;

    float durationInSeconds = 0;  ///< How long it lasts; 0 or less removes it at once.
    float tickSpeed = 0;          ///< Seconds between two applications; 0 or less applies it once.
    int maxStacks = 1;            ///< Copies that may be active on one enemy at once, 1 to 200.
    bool isPermanent = false;     ///< Applied for good: never listed, never reverted, no visuals.
    std::vector<engine::Ref<StatModifier>> statModifiers;
};
