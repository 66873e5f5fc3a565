#include "battle/projectiles/acid_bullet.h"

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
    StartRoutine(End());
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
