#pragma once

#include <vector>

#include "engine/scene/component.h"

class Effect;

namespace engine {
class ParticleSystem;
}

/// The particles and objects that show one effect on an enemy.
class StatusEffectContainer final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    engine::Ref<Effect> StatusEffect() const { return statusEffect; }

    /// Plays every particle system, then switches every object on.
    void PlayEffect();
    /// Stops every particle system, then switches every object off.
    void StopEffect();

private:
    engine::Ref<Effect> statusEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> effectsVFX;
    std::vector<engine::Ref<engine::Object>> objectVFX;
};
