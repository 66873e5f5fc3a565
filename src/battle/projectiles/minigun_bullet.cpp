/*
 * Sends the round off from both `Initialize` and `OnStart`, because a new copy has no body until
 * its start hook has run, and hands it back at its first collision, whether or not that was an
 * enemy.
 */
#include "battle/projectiles/minigun_bullet.h"

#include "battle/enemies/enemy_controller.h"
#include "engine/content/content_types.h"
#include "engine/physics/collider.h"

CONTENT_TYPE(MinigunBullet);

void MinigunBullet::Initialize() {
    isDespawned = false;
    if (!bulletRigidbody) return;
    FaceFlyDirection();
    Launch();
}

void MinigunBullet::OnStart() {
    Projectile::OnStart();
    Launch();
    FaceFlyDirection();
}

void MinigunBullet::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Ref<EnemyController> enemy = collision.collider->GetObject().GetComponent<EnemyController>();
    if (enemy) Hit(*enemy, collision.contacts.front().point);
    Despawn();
}
