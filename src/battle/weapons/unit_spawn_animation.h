#pragma once

#include <vector>

#include "battle/weapons/weapon_spawn_animation.h"

namespace engine {
class CameraShakeSource;
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

/// The landing capsule that brings one unit onto the wall at every battle start: it drops onto its target with
/// braking flames, shakes the camera as it touches down, opens, and lets its unit out to walk to its post. The unit,
/// which is the weapon of this place, counts as spawned once it is there.
///
/// The capsule's clips are "Capsule_Landing" and "Capsule_Open".
class UnitSpawnAnimation final : public WeaponSpawnAnimation {
public:
    void Fields(engine::FieldList& fields) override;

    /// Plays the whole landing, also when the unit has landed already.
    void StartAnimation() override;

private:
    void OnStart() override;
    void Land();
    void OpenCapsule();

    engine::Ref<engine::Transform> capsuleTarget;   ///< Where the capsule lands.
    engine::Ref<engine::Transform> unitTarget;      ///< The unit's post, which it walks to from the capsule.
    engine::Ref<engine::Transform> unitPortTarget;  ///< The landing beacon, lowered as the capsule comes down.
    engine::Ref<engine::Transform> unitTransform;   ///< The unit, inactive until the capsule opens.
    float capsuleDuration = 0.2f;  ///< Seconds of the capsule's fall; the effects' timers are shares of it.
    engine::Ref<engine::CameraShakeSource> impulseSource;
    engine::Ref<engine::ClipPlayer> capsuleAnimation;
    engine::Ref<engine::ParticleSystem> landingDust;
    std::vector<engine::Ref<engine::ParticleSystem>> landingFlames;
};
