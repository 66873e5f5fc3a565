/*
 * Launches a pellet along its flight direction and ends its flight at the first contact, whatever
 * it touched.
 */
#include "battle/projectiles/shotgun_bullet.h"

#include "battle/enemies/enemy_controller.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

CONTENT_TYPE(ShotgunBullet);

void ShotgunBullet::Fields(engine::FieldList& fields) {
    Projectile::Fields(fields);
    fields.Optional("bulletForce", bulletForce, engine::AtLeast(0));
}

void ShotgunBullet::Initialize() {
    isDespawned = false;
    if (!bulletRigidbody) return;
    FaceFlyDirection();
    Launch();
}

void ShotgunBullet::OnStart() {
    Projectile::OnStart();
    Launch();
    FaceFlyDirection();
}

void ShotgunBullet::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Ref<EnemyController> enemy = collision.collider->GetObject().GetComponent<EnemyController>();
    if (enemy) {
        Hit(*enemy, collision.contacts.front().point);
        // The push follows the pellet's flight direction, not the contact normal.
        enemy->AddForce(flyDirection, bulletForce);
    }
    // Stands outside the enemy test, so a pellet that touches something else despawns too, without
    // dealing damage.
    Despawn();
}
