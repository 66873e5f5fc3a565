/*
 * Remembers the wall while it is inside a sphere trigger and reports its coming and going through
 * two hooks. Derived attacks override the hooks, halt or resume the walk from them, and ask
 * ReachableWall when a hit lands. Death closes this path: trigger contacts are ignored and no wall
 * is returned.
 */
#include "battle/enemies/attack_controller.h"

#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/enemy_movement_controller.h"
#include "battle/enemies/wall.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/sphere_collider.h"

void AttackController::Fields(engine::FieldList& fields) {
    fields.Optional("attackRange", attackRange, engine::AtLeast(0));
    fields.Required("attackTrigger", attackTrigger);
    fields.Required("enemy", enemy);
}

void AttackController::OnStart() {
    wall = {};
    attackTrigger->SetRadius(attackRange);
}

void AttackController::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<::Wall> found = other.GetObject().GetComponent<::Wall>();
    if (!found || enemy->IsDead()) return;
    // Stored before the hook runs, so an override can already read the wall.
    wall = found;
    OnWallEnterAttackRange();
}

void AttackController::OnTriggerExit(engine::Collider& other) {
    if (!other.GetObject().GetComponent<::Wall>() || enemy->IsDead()) return;
    wall = {};
    OnWallExitAtackRange();
}

engine::Ref<::Wall> AttackController::ReachableWall() const {
    return enemy->IsDead() ? nullptr : wall;
}

void AttackController::DisableMovementController() {
    enemy->Agent()->SetStopped(true);
    // Without this the re-targeting loop would keep sending the stopped agent new destinations.
    enemy->EnemyMovementController()->StopAllRoutines();
}

void AttackController::EnableMovementController() {
    enemy->Agent()->SetStopped(false);
    enemy->EnemyMovementController()->MoveToWall();
}

void AttackController::StopAttacking() {
    attackTrigger->SetEnabled(false);
    wall = {};
}
