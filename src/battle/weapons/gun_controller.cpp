#include "battle/weapons/gun_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy_controller.h"
#include "battle/hud/header_ui.h"
#include "battle/hud/weapon_reload_ui.h"
#include "battle/pause/pause_controller.h"
#include "battle/projectiles/projectile.h"
#include "battle/stats/weapon_stats_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/container.h"
#include "screens/menu_ui.h"

namespace {

/// Seconds between two looks at the pause flag while the battle is paused.
constexpr float PausePollSeconds = 0.5f;

/// `from` moved toward `to` by at most `maxDistance`, landing on `to` when that is closer.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxDistance) {
    const engine::Vec3 offset = to - from;
    const float squared = glm::dot(offset, offset);
    if (squared == 0 || (maxDistance >= 0 && squared <= maxDistance * maxDistance)) return to;
    return from + offset / std::sqrt(squared) * maxDistance;
}

}  // namespace

void GunController::Fields(engine::FieldList& fields) {
    fields.Required("bulletTarget", bulletTarget);
    fields.Required("bulletPrefab", bulletPrefab);
    fields.Optional("IsCanSootOnStart", IsCanSootOnStart);
    fields.Required("weaponType", weaponType);
    fields.Optional("aimSpeed", aimSpeed, engine::Between(0, 1));
    fields.Required("weaponStatsManager", weaponStatsManager);
}

void GunController::Inject(engine::Container& container) {
    pauseController = container.Resolve<PauseController>();
    menuUI = container.Resolve<MenuUI>();
}

void GunController::OnStart() {
    isCanShoot = IsCanSootOnStart;
}

void GunController::SetDefaultStats() {
    ammo = engine::ToInt(weaponStatsManager->CurrentStats().at(StatType::Ammo));
}

void GunController::OnTriggerEnter(engine::Collider& other) {
    // Listed again on a second entry, and never for leaving: an enemy stays a target until it is dropped as dead.
    const engine::Ref<EnemyController> enemy = other.GetObject().GetComponent<EnemyController>();
    if (enemy) enemys.push_back(enemy);
}

void GunController::OnPhysicsStep() {
    // At most one dead enemy is dropped a step.
    if (!enemys.empty() && enemys.front()->IsDead()) enemys.erase(enemys.begin());
    if (!enemys.empty()) AimOnEnemy();
}

void GunController::AimOnEnemy() {
    const engine::Vec3 origin = GetTransform().Position();
    const auto distance = [origin](const engine::Ref<EnemyController>& enemy) {
        const engine::Vec3 offset = enemy->GetTransform().Position() - origin;
        return glm::dot(offset, offset);
    };
    // Nearest first. The enemies move little in a step, so the list is nearly in order already: an insertion sort over
    // distances read once costs about one pass, where a full sort of a crowd would cost a share of the frame.
    std::vector<float> distances(enemys.size());
    std::ranges::transform(enemys, distances.begin(), distance);
    for (size_t i = 1; i < enemys.size(); ++i) {
        for (size_t j = i; j > 0 && distances[j - 1] > distances[j]; --j) {
            std::swap(distances[j - 1], distances[j]);
            std::swap(enemys[j - 1], enemys[j]);
        }
    }
    const engine::Vec3 target = enemys.front()->WeaponTarget()->Position();
    bulletTarget->SetPosition(MoveTowards(bulletTarget->Position(), target, aimSpeed));
}

engine::Routine GunController::ShootWithDelay(std::function<void()> OnCompleteReload) {
    while (true) {
        if (pauseController->IsPause()) {
            co_await engine::Seconds(PausePollSeconds);
            continue;
        }
        if (ammo == 0) {
            isCanShoot = false;
            SetDefaultStats();
            StartRoutine(WaitReloadTime(OnCompleteReload));
        }
        if (!enemys.empty() && isCanShoot) Shoot();
        co_await engine::Seconds(weaponStatsManager->CurrentStats().at(StatType::ShootRate));
    }
}

engine::Routine GunController::WaitReloadTime(std::function<void()> OnComplete) {
    const float reloadTime = weaponStatsManager->CurrentStats().at(StatType::ReloadTime);
    menuUI->BattleUI()->HeaderUI()->WeaponReloadUI()->StartReload(reloadTime, weaponType);
    co_await engine::Seconds(reloadTime);
    isCanShoot = true;
    if (OnComplete) OnComplete();
}

engine::Routine GunController::WaitReloadTime() {
    co_await engine::Seconds(weaponStatsManager->CurrentStats().at(StatType::ReloadTime));
    isCanShoot = true;
}
