/*
 * Moves an acid projectile along a given path and handles its hit on a wall. The first contact
 * with a wall deals the damage and starts the routine that shows the explosion and then returns
 * the bullet to the pool.
 */
#include "battle/enemies/acid_bullet.h"

#include "battle/enemies/wall.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/container.h"
#include "helpers/pooling/i_pool_service.h"

CONTENT_TYPE(AcidBullet);

namespace {

constexpr float ExplosionSeconds = 1.5f;
constexpr float LookAhead = 0.01f;
constexpr int PathResolution = 10;

}  // namespace

void AcidBullet::Fields(engine::FieldList& fields) {
    fields.Optional("speed", speed, engine::AtLeast(0));
    fields.Required("acidVFX", acidVFX);
    fields.Required("explodeVFX", explodeVFX);
}

void AcidBullet::Inject(engine::Container& container) {
    poolService = container.Resolve<Pooling::IPoolService>();
}

void AcidBullet::OnCreate() {
    bulletCollider = GetComponent<engine::Collider>();
}

void AcidBullet::DoPath(std::span<const engine::Vec3> points, engine::PathType pathType) {
    engine::Tween::Path(GetTransform(), points, speed, pathType, PathResolution)
        .SetEase(engine::Ease::InCubic)
        .SetLookAhead(LookAhead);
}

void AcidBullet::Initialize() {
    // A pooled bullet comes back as its last hit left it, with the flag set and the collider off,
    // so both are reset for each use.
    isDespawned = false;
    if (bulletCollider) bulletCollider->SetEnabled(true);
    acidVFX->Play();
    explodeVFX->Stop();
}

void AcidBullet::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Ref<Wall> wall = collision.collider->GetObject().GetComponent<Wall>();
    // Contact with anything but a wall changes nothing.
    if (!wall) return;
    wall->TakeDamage(engine::ToInt(damage), GetTransform().Position());
    // Switched off at once, so that the bullet cannot hit again while its explosion plays.
    bulletCollider->SetEnabled(false);
    StartRoutine(End());
}

engine::Routine AcidBullet::End() {
    acidVFX->Stop();
    explodeVFX->Play();
    co_await engine::Seconds(ExplosionSeconds);
    // The flag is set before the bullet is handed back, so another pending run of this routine
    // cannot despawn it twice.
    if (isDespawned) co_return;
    isDespawned = true;
    poolService->Despawn(engine::Ref<AcidBullet>(*this));
}
