#pragma once

#include <vector>

#include "engine/scene/component.h"

class Effect;
class StatusEffectContainer;

/// Shows and hides the looks of an enemy's effects, one container for each effect asset.
class StatusEffectVisualController final : public engine::Component {
public:
    /// The first container of that effect plays; nothing happens when none shows it.
    void PlayStatusEffect(engine::Ref<Effect> effect);
    void StopStatusEffect(engine::Ref<Effect> effect);

private:
    void OnCreate() override;
    engine::Ref<StatusEffectContainer> ContainerOf(engine::Ref<Effect> effect) const;

    /// Every container on this object and its active children.
    std::vector<engine::Ref<StatusEffectContainer>> statusEffectsContainers;
};
