#include "battle/projectiles/fire_arc_bullet.h"

#include <algorithm>

#include "battle/enemies/enemy_controller.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

CONTENT_TYPE(FireArcBullet);

namespace {

/// Seconds over which the lob grows to its full size.
constexpr float GrowSeconds = 1;
/// Seconds the last flames take to die down before the lob is destroyed.
constexpr float DieDownSeconds = 1;

}  // namespace

void FireArcBullet::Fields(engine::FieldList& fields) {
    Projectile::Fields(fields);
    fields.Optional("tickRate", tickRate, engine::AtLeast(0.02f));
    fields.Optional("groundFlameDurationInSeconds", groundFlameDurationInSeconds, engine::AtLeast(0));
    fields.Optional("flames", flames);
}

void FireArcBullet::OnStart() {
    Projectile::OnStart();
    Launch();
    StartRoutine(Burn());
    FaceFlyDirection();
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vec3(0));
    HoldWhilePaused(engine::Tween::Scale(transform, 1, GrowSeconds));
}

void FireArcBullet::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<EnemyController> enemy = other.GetObject().GetComponent<EnemyController>();
    if (enemy) {
        enemies.push_back(enemy);
        ApplyEffects(*enemy);
    }
    if (other.GetObject().Tag() == "Ground") StartRoutine(BurnOnGround());
}

void FireArcBullet::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<EnemyController> enemy = other.GetObject().GetComponent<EnemyController>();
    if (!enemy) return;
    const auto listed = std::ranges::find(enemies, enemy);
    if (listed != enemies.end()) enemies.erase(listed);
}

void FireArcBullet::OnLeftArena() {
    // A lob is never reused, so one that flies off goes as it would have gone out.
    isDespawned = true;
    GetObject().Destroy();
}

engine::Routine FireArcBullet::Burn() {
    while (true) {
        // A dead enemy leaves no exit behind, and its copy may come back from its pool elsewhere: it is dropped.
        std::erase_if(enemies, [](const engine::Ref<EnemyController>& enemy) {
            return !enemy || enemy->IsDead() || !enemy->GetObject().IsActive();
        });
        // Burning may kill one and change the list; the listed copies stay alive as objects.
        const std::vector<engine::Ref<EnemyController>> burning = enemies;
        for (const engine::Ref<EnemyController>& enemy : burning) {
            if (enemy && !enemy->IsDead()) enemy->TakeDamage(damage, engine::Vec3(0));
        }
        co_await engine::Seconds(tickRate);
    }
}

engine::Routine FireArcBullet::BurnOnGround() {
    speed = 0;
    Halt();
    co_await engine::Seconds(groundFlameDurationInSeconds);
    for (const engine::Ref<engine::ParticleSystem>& flame : flames) flame->Stop();
    co_await engine::Seconds(DieDownSeconds);
    GetObject().Destroy();
}
