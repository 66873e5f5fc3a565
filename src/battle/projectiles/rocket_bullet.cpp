/*
 * Moves a shell along a tweened path and turns its completion into an area attack. DoPath builds
 * the tween, whose callback starts the Blast routine; Blast damages enemies found by an overlap
 * query, then waits before despawning. Initialize restores what Blast hid, so the same shell can
 * fly again.
 */
#include "battle/projectiles/rocket_bullet.h"

#include "battle/enemies/enemy_controller.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

CONTENT_TYPE(RocketBullet);

namespace {

/// Seconds the explosion plays before the shell goes back.
constexpr float ExplosionSeconds = 1.5f;

}  // namespace

void RocketBullet::Fields(engine::FieldList& fields) {
    Projectile::Fields(fields);
    fields.Required("rocketVFX", rocketVFX);
    fields.Required("explodeVFX", explodeVFX);
    fields.Required("attackCollider", attackCollider);
    fields.Required("enemyLayer", enemyLayer);
}

void RocketBullet::DoPath(std::span<const engine::Vec3> points, engine::PathType pathType) {
    const engine::Tween path = engine::Tween::Path(GetTransform(), points, speed, pathType, PathResolution)
                                   .SetEase(engine::Ease::InCirc)
                                   .SetLookAhead(LookAhead)
                                   .OnComplete([this] { StartRoutine(Blast()); });
    HoldWhilePaused(path);
}

void RocketBullet::Initialize() {
    isDespawned = false;
    rocketVFX->GetObject().SetActive(true);
    explodeVFX->Stop();
}

engine::Routine RocketBullet::Blast() {
    rocketVFX->GetObject().SetActive(false);
    // The collider lends only its radius; the query is centred on the shell's own position and
    // limited to enemyLayer.
    const std::vector<engine::Ref<engine::Collider>> found =
        engine::Physics::OverlapSphere(GetTransform().Position(), attackCollider->Radius(), enemyLayer);
    for (const engine::Ref<engine::Collider>& collider : found) {
        const engine::Ref<EnemyController> enemy = collider->GetObject().GetComponent<EnemyController>();
        // An overlap query yields no contact point, so a zero vector is passed in its place.
        if (enemy) Hit(*enemy, engine::Vec3(0));
    }
    explodeVFX->Play();
    co_await engine::Seconds(ExplosionSeconds);
    Despawn();
}
