/*
 * Builds a turret's kick from two moves along the gun model's local z: to `recoilForce` in 0.05
 * seconds, then to 0 in 0.2, a quarter of a second in all.
 */
#include "battle/weapons/turret_recoil_animation.h"

#include "engine/content/fields.h"

CONTENT_TYPE(TurretRecoilAnimation);

namespace {

/// Moves only the local z of the transform, reading its start when the tween begins.
engine::Tween LocalMoveZ(engine::Transform& transform, float to, float duration) {
    return engine::Tween::To<float>([&transform] { return transform.LocalPosition().z; },
                                    [&transform](float z) {
                                        // Read afresh at each step, so x and y keep whatever they
                                        // hold by then.
                                        engine::Vec3 position = transform.LocalPosition();
                                        position.z = z;
                                        transform.SetLocalPosition(position);
                                    },
                                    to, duration, transform);
}

}  // namespace

void TurretRecoilAnimation::Fields(engine::FieldList& fields) {
    RecoilAnimation::Fields(fields);
    fields.Optional("recoilForce", recoilForce);
}

void TurretRecoilAnimation::StartRecoilAnimation(int gunModelIndex) {
    engine::Transform& gun = *gunModels[gunModelIndex];
    // The return aims at 0, not at the kick's start, so a model cut off at -0.3 still comes home.
    NewRecoil().Append(LocalMoveZ(gun, recoilForce, 0.05f)).Append(LocalMoveZ(gun, 0, 0.2f));
}
