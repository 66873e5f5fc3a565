/*
 * Tweens the indexed gun model to -30° about x in 0.05 seconds, then back to zero rotation in 0.1.
 */
#include "battle/weapons/drone_recoil_animation.h"

#include "engine/content/content_types.h"

CONTENT_TYPE(DroneRecoilAnimation);

void DroneRecoilAnimation::StartRecoilAnimation(int gunModelIndex) {
    engine::Transform& gun = *gunModels[gunModelIndex];
    NewRecoil()
        .Append(engine::Tween::LocalRotate(gun, {-30, 0, 0}, 0.05f))
        .Append(engine::Tween::LocalRotate(gun, {0, 0, 0}, 0.1f));
}
