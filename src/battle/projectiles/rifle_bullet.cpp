#include "battle/projectiles/rifle_bullet.h"

#include "battle/enemies/enemy_controller.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/sphere_collider.h"

CONTENT_TYPE(RifleBullet);

namespace {

/// Seconds the hit effect plays before the round goes back.
constexpr float HitSeconds = 1.5f;

}  // namespace

void RifleBullet::Fields(engine::FieldList& fields) {
    Projectile::Fields(fields);
    fields.Required("bulletVFX", bulletVFX);
    fields.Required("hitVFX", hitVFX);
}

void RifleBullet::Initialize() {
    isDespawned = false;
    bulletVFX->GetObject().SetActive(true);
    FaceFlyDirection();
    if (!bulletColider || !bulletRigidbody) return;
    bulletColider->SetEnabled(true);
    FaceFlyDirection();
    Launch();
}

void RifleBullet::OnStart() {
    Projectile::OnStart();
    FaceFlyDirection();
    Launch();
}

void RifleBullet::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Ref<EnemyController> enemy = collision.collider->GetObject().GetComponent<EnemyController>();
    // Two enemies touched in one step would both be told; the round hits the first alone.
    if (!enemy || !bulletColider->IsEnabled()) return;
    Hit(*enemy, collision.contacts.front().point);
    StartRoutine(End());
}

engine::Routine RifleBullet::End() {
    bulletVFX->GetObject().SetActive(false);
    bulletColider->SetEnabled(false);
    hitVFX->Play();
    co_await engine::Seconds(HitSeconds);
    Despawn();
}
