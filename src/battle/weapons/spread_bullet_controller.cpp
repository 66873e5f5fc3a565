#include "battle/weapons/spread_bullet_controller.h"

#include <cmath>

#include "battle/stats/weapon_stats_manager.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"

CONTENT_TYPE(SpreadBulletController);

namespace {

constexpr float DegreesPerRadian = 57.29578f;

}  // namespace

void SpreadBulletController::Fields(engine::FieldList& fields) {
    fields.Optional("shootAngle", shootAngle, engine::Between(-1, 1));
    fields.Optional("shootAngleOffset", shootAngleOffset, engine::Between(0, 360));
    fields.Required("target", target);
    fields.Optional("shootVFX", shootVFX);
}

void SpreadBulletController::OnStart() {
    _weaponStats = GetObject().GetComponentInParents<WeaponStatsManager>();
    UpdateDirections();
}

void SpreadBulletController::OnPhysicsStep() {
    GetTransform().LookAt(target->Position());
}

void SpreadBulletController::UpdateDirections() {
    // A new list each time, so that a fan handed out earlier stays as it was.
    directions = {};
    const engine::Vec3 forward = GetTransform().Forward();
    const engine::Vec3 up = GetTransform().Up();
    const float halfAngle = std::acos(shootAngle) * DegreesPerRadian;
    // A barrel's own forward and up axes are square to each other, so this is 90°; the fan's base turn of -90°
    // takes it back to the forward axis.
    const float baseAngle = std::acos(glm::dot(forward, up)) * DegreesPerRadian;

    const StatTable& stats = _weaponStats->CurrentStats();
    const auto multishot = stats.find(StatType::Multishot);
    if (multishot == stats.end()) {
        engine::Log::Error("State Manager doesn't have \"Multishot\" stat");
        return;
    }
    const int count = engine::ToInt(multishot->second);
    if (count < 1) return;
    if (count == 1) {
        directions.push_back(forward);
        return;
    }
    const float step = 2 * halfAngle / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        const float angle = baseAngle - halfAngle + step * static_cast<float>(i);
        const engine::Quat turn =
            engine::AngleAxis(shootAngleOffset, up) * engine::AngleAxis(-90, up) * engine::AngleAxis(angle, up);
        directions.push_back(engine::Normalized(turn * forward));
    }
}
