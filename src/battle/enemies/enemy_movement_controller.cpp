/*
 * Picks a destination at the wall, hands it to the nav mesh agent and repeats this on a timer.
 * SetTargetPosition tests each slot for other bodies and takes a random free one, or queues behind
 * a random slot. UpdateTargetPosition calls it in a loop, which the attack controller ends when
 * the wall is within reach and restarts through MoveToWall. Pauses and effects arrive as events: a
 * pause freezes destination and animation, and a change of effects copies the current speed to the
 * agent.
 */
#include "battle/enemies/enemy_movement_controller.h"

#include "battle/effects/status_effects_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/enemy_target_point_generator.h"
#include "battle/pause/pause_controller.h"
#include "battle/stats/enemy_stats_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/container.h"

CONTENT_TYPE(EnemyMovementController);

namespace {

constexpr int MostQueuedRows = 13;
constexpr float QueueGap = 0.1f;  ///< Metres between the front row and the queue.

}  // namespace

void EnemyMovementController::Fields(engine::FieldList& fields) {
    fields.Required("enemyLayer", enemyLayer);
    fields.Optional("updateDestinationRate", updateDestinationRate, engine::Between(0, 100));
}

void EnemyMovementController::Inject(engine::Container& container) {
    enemyTargetPointGenerator = container.Resolve<EnemyTargetPointGenerator>();
    pauseController = container.Resolve<PauseController>();
}

void EnemyMovementController::OnCreate() {
    (void)RequireComponent<EnemyStatsManager>();
    enemyController = RequireComponent<EnemyController>();
    enemyCollider = RequireComponent<engine::SphereCollider>();
}

void EnemyMovementController::OnStart() {
    // An enemy that arrives during a pause holds still until the pause ends.
    if (pauseController->IsPause()) {
        OnPauseStart();
    } else {
        SetTargetPosition();
    }
    StartRoutine(UpdateTargetPosition());
    ::StatusEffectsController& effects = *enemyController->StatusEffectsController();
    effects.OnUpdateStatusEffect.Subscribe(this, &EnemyMovementController::UpdateSpeed);
    // Without this the agent would keep the speed of an effect that has ended.
    effects.OnRemoveEffect.Subscribe(this, &EnemyMovementController::UpdateSpeed);
}

void EnemyMovementController::OnEnable() {
    pauseController->OnPauseStart.Subscribe(this, &EnemyMovementController::OnPauseStart);
    pauseController->OnPauseEnd.Subscribe(this, &EnemyMovementController::OnPauseEnd);
}

void EnemyMovementController::OnDisable() {
    if (!pauseController) return;
    pauseController->OnPauseStart.Unsubscribe(*this);
    pauseController->OnPauseEnd.Unsubscribe(*this);
}

void EnemyMovementController::OnDestroy() {
    const engine::Ref<::StatusEffectsController> effects =
        enemyController ? enemyController->StatusEffectsController() : nullptr;
    if (!effects) return;
    effects->OnUpdateStatusEffect.Unsubscribe(*this);
    effects->OnRemoveEffect.Unsubscribe(*this);
}

float EnemyMovementController::BodyRadius() const {
    return enemyController->Agent()->Radius() * GetTransform().LocalScale().x;
}

void EnemyMovementController::SetTargetPosition() {
    const std::vector<engine::Vec3>& slots = enemyTargetPointGenerator->TargetPoints();
    const float wallHalfDepth = enemyTargetPointGenerator->WallCollider()->WorldBounds().extents.z;
    const float radius = BodyRadius();
    std::vector<engine::Vec3> free;
    for (const engine::Vec3& slot : slots) {
        // The offset leaves room for the body: with a half depth of 0.5 and a radius of 0.4 its
        // centre goes 0.9 from the slot along z.
        const engine::Vec3 candidate = slot + engine::Vec3(0, 0, wallHalfDepth + radius);
        if (IsPositionAvalible(candidate, colliders)) free.push_back(candidate);
    }
    engine::Vec3 destination;
    if (!free.empty()) {
        destination = GetRandomPoint(free);
    } else {
        // Every slot is taken: queue so many body widths behind a random one.
        const engine::Vec3 slot = GetRandomPoint(slots);
        // The upper bound is exclusive, so this gives 1 to 13 rows.
        const int rows = engine::Random().Range(1, MostQueuedRows + 1);
        // With a half depth of 0.5, a radius of 0.4 and 3 rows this is 0.9 + 2.4 + 0.1 = 3.4.
        const float behind = wallHalfDepth + radius + (2 * radius * static_cast<float>(rows) + QueueGap);
        destination = slot + engine::Vec3(0, 0, behind);
    }
    enemyController->Agent()->SetDestination(destination);
    targetPosition = destination;
}

bool EnemyMovementController::IsPositionAvalible(engine::Vec3 position,
                                                 std::vector<engine::Ref<engine::Collider>>& found) {
    // This sees bodies, not intentions: a slot that another enemy is still walking to counts as
    // free until a later pick finds it occupied.
    found = engine::Physics::OverlapSphere(position, BodyRadius(), enemyLayer);
    const engine::Ref<engine::Collider> own = enemyCollider;
    // The enemy's own body is ignored, or the slot it stands on would look taken. An empty result
    // counts as free.
    return std::ranges::all_of(found, [&](const engine::Ref<engine::Collider>& other) { return other == own; });
}

engine::Vec3 EnemyMovementController::GetRandomPoint(const std::vector<engine::Vec3>& points) const {
    return points[static_cast<size_t>(engine::Random().Range(0, static_cast<int>(points.size())))];
}

engine::Routine EnemyMovementController::UpdateTargetPosition() {
    while (GetObject().IsActive()) {
        // The loop runs on through a pause and only skips the pick, so nothing has to restart it.
        if (!pauseController->IsPause()) SetTargetPosition();
        if (updateDestinationRate > 0) {
            co_await engine::Seconds(updateDestinationRate);
        } else {
            co_await engine::NextFrame();
        }
    }
}

void EnemyMovementController::MoveToWall() {
    // This does not end a loop that is already running; DisableMovementController has done so by
    // the time EnableMovementController calls this.
    StartRoutine(UpdateTargetPosition());
}

void EnemyMovementController::OnPauseStart() {
    if (!GetObject().IsActive()) return;
    // Holds the enemy by its destination and leaves the agent's stopped flag alone, so the end of
    // a pause does not set an attacking enemy walking.
    enemyController->Agent()->SetDestination(GetTransform().Position());
    enemyController->Animator()->SetSpeed(0);
}

void EnemyMovementController::OnPauseEnd() {
    if (!GetObject().IsActive()) return;
    // Picks at once instead of waiting for the loop's next turn.
    SetTargetPosition();
    enemyController->Animator()->SetSpeed(1);
}

void EnemyMovementController::UpdateSpeed(engine::Ref<Effect> /*effect*/) {
    enemyController->Agent()->SetSpeed(enemyController->WeaponStats()->CurrentStats().at(StatType::Speed));
}
