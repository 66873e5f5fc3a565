/*
 * Fires bullets on a timer that starts when the component is enabled. The routine calls Fire,
 * which asks AimPoint for a direction, makes a copy of the template there and sets it moving. Fire
 * can also be called from outside; that counts as a shot and leaves the timer alone.
 */
#include "desktop/showcase/bullet_launcher.h"

#include "engine/content/content_types.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"

namespace showcase {

CONTENT_TYPE(BulletLauncher);

void BulletLauncher::Fields(engine::FieldList& fields) {
    fields.Required("bullet", bullet);
    fields.Required("target", target);
    fields.Optional("aimOffset", aimOffset);
    // AimPoint divides by the speed, so it must stay above zero.
    fields.Optional("speed", speed, engine::AtLeast(1));
    fields.Optional("interval", interval, engine::AtLeast(0.05f));
    fields.Optional("firstDelay", firstDelay, engine::AtLeast(0));
    fields.Optional("lifetime", lifetime, engine::AtLeast(0.05f));
}

void BulletLauncher::OnEnable() {
    StartRoutine(FireAtIntervals());
}

engine::Routine BulletLauncher::FireAtIntervals() {
    co_await engine::Seconds(firstDelay);
    while (true) {
        // Without a target this shot is skipped and the loop goes on.
        Fire();
        co_await engine::Seconds(interval);
    }
}

engine::Vec3 BulletLauncher::AimPoint() const {
    const engine::Vec3 aim = target->Position() + aimOffset;
    const engine::Ref<engine::NavMeshAgent> walker = target->GetObject().GetComponent<engine::NavMeshAgent>();
    if (!walker) return aim;
    // Where the walker will be when the bullet gets there, near enough at these speeds.
    const float flight = glm::distance(GetTransform().Position(), aim) / speed;
    return aim + walker->Velocity() * flight;
}

bool BulletLauncher::Fire() {
    if (!target) return false;
    const engine::Vec3 from = GetTransform().Position();
    const engine::Vec3 direction = glm::normalize(AimPoint() - from);
    const engine::Ref<engine::Object> shot =
        engine::Instantiate(bullet, {.position = from, .rotation = engine::LookRotation(direction)});
    shot->RequireComponent<engine::RigidBody>()->SetVelocity(direction * speed);
    shot->Destroy(lifetime);
    ++fired;
    return true;
}

}  // namespace showcase
