#include "battle/projectiles/acid_bullet.h"

#include <cmath>
#include <limits>

#include "battle/enemies/wall.h"
#include "battle/projectiles/path_bullet.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/sphere_collider.h"

CONTENT_TYPE(AcidBullet);

namespace {

/// Seconds the splash plays before the blob goes back.
constexpr float ExplosionSeconds = 1.5f;
/// Seconds after the path's end within which a touch of the wall is still reported: a few physics steps.
constexpr float ContactGraceSeconds = 0.1f;
/// Metres out from the wall's face at which the splash bursts.
constexpr float SplashLift = 0.3f;
/// Turns the splash's +z to point up.
const engine::Quat SplashTurn = engine::FromEuler({-90, 0, 0});

}  // namespace

void AcidBullet::Fields(engine::FieldList& fields) {
    Projectile::Fields(fields);
    fields.Required("acidVFX", acidVFX);
    fields.Required("explodeVFX", explodeVFX);
}

void AcidBullet::DoPath(std::span<const engine::Vec3> points, engine::PathType pathType) {
    const engine::Tween path = engine::Tween::Path(GetTransform(), points, speed, pathType, PathBullet::PathResolution)
                                   .SetEase(engine::Ease::InCubic)
                                   .SetLookAhead(PathBullet::LookAhead)
                                   .OnComplete([this] { StartRoutine(Miss()); });
    HoldWhilePaused(path);
}

void AcidBullet::Initialize() {
    isDespawned = false;
    hasHit = false;
    if (bulletColider) bulletColider->SetEnabled(true);
    acidVFX->Play();
    explodeVFX->Stop();
}

void AcidBullet::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Ref<Wall> wall = collision.collider->GetObject().GetComponent<Wall>();
    if (!wall || hasHit) return;
    hasHit = true;
    wall->TakeDamage(engine::ToInt(damage), GetTransform().Position());
    bulletColider->SetEnabled(false);
    // Upward, so that the splash shows over the top of the wall from the side that the wall guards.
    explodeVFX->GetTransform().SetPosition(WhereItCameIn(collision.collider->WorldBounds()));
    explodeVFX->GetTransform().SetRotation(SplashTurn);
    StartRoutine(End());
}

engine::Vec3 AcidBullet::WhereItCameIn(const engine::Bounds& wall) const {
    // By the step that finds the touch a fast blob is well into the wall, which would hide the splash: it goes back
    // along the flight to the face that the blob came through.
    const engine::Vec3 position = GetTransform().Position();
    const engine::Vec3 back = -GetTransform().Forward();
    float toFace = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(back[axis]) < engine::TinyLength) continue;
        const float face = back[axis] > 0 ? wall.Max()[axis] : wall.Min()[axis];
        toFace = std::min(toFace, std::max(0.f, (face - position[axis]) / back[axis]));
    }
    if (!std::isfinite(toFace)) return position;
    return position + back * (toFace + SplashLift);
}

engine::Routine AcidBullet::End() {
    acidVFX->Stop();
    explodeVFX->Play();
    co_await engine::Seconds(ExplosionSeconds);
    Despawn();
}

engine::Routine AcidBullet::Miss() {
    co_await engine::Seconds(ContactGraceSeconds);
    if (!hasHit) Despawn();
}
