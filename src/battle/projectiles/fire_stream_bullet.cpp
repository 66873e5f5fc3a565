/*
 * Runs one puff as a chain: `DoPath` builds a sequence that moves and swells the object, its
 * completion starts `Fade`, and `Fade` hands the copy back to its pool. `Initialize` turns the
 * flame and its trigger on again after an earlier `Fade` has stopped them.
 */
#include "battle/projectiles/fire_stream_bullet.h"

#include "battle/enemies/enemy_controller.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/sphere_collider.h"

CONTENT_TYPE(FireStreamBullet);

namespace {

/// Seconds the flame keeps burning after its path, then the seconds its last particles take to die down.
constexpr float BurnOnSeconds = 1;
constexpr float DieDownSeconds = 0.5f;

}  // namespace

void FireStreamBullet::Fields(engine::FieldList& fields) {
    Projectile::Fields(fields);
    fields.Required("fireVFX", fireVFX);
    fields.Optional("attackCollider", attackCollider);
}

void FireStreamBullet::OnStart() {
    Projectile::OnStart();
    GetTransform().SetLocalScale(engine::Vec3(0));
}

void FireStreamBullet::DoPath(std::span<const engine::Vec3> points, engine::PathType pathType) {
    engine::Transform& transform = GetTransform();
    // A reused copy still has the full size of its last flight, so it shrinks again before the
    // scale tween is made.
    transform.SetLocalScale(engine::Vec3(0));
    engine::Tween path = engine::Tween::Path(transform, points, speed, pathType, PathResolution)
                             .SetEase(engine::Ease::Linear)
                             .SetLookAhead(LookAhead);
    engine::Tween flight = engine::Tween::Sequence(*this);
    // Path and growth run side by side for `speed` seconds. OutCirc makes the puff burst out and
    // then slow: at half the time it is about 87% along its path.
    flight.Append(path)
        .Join(engine::Tween::Scale(transform, 1, speed))
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([this] { StartRoutine(Fade()); });
    HoldWhilePaused(flight);
}

void FireStreamBullet::Initialize() {
    isDespawned = false;
    fireVFX->Play();
    if (attackCollider) attackCollider->SetEnabled(true);
}

void FireStreamBullet::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<EnemyController> enemy = other.GetObject().GetComponent<EnemyController>();
    // A trigger entry brings no contact point, so zero picks the enemy's own aim point.
    if (enemy) Hit(*enemy, engine::Vec3(0));
}

engine::Routine FireStreamBullet::Fade() {
    co_await engine::Seconds(BurnOnSeconds);
    // The trigger goes first, so the dying flames burn nobody who walks in during the last half
    // second.
    if (attackCollider) attackCollider->SetEnabled(false);
    fireVFX->Stop();
    co_await engine::Seconds(DieDownSeconds);
    Despawn();
}
