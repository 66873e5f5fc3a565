#include "desktop/showcase/patrol.h"

#include <fmt/format.h>

#include "engine/content/content_types.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace showcase {

CONTENT_TYPE(Patrol);

void Patrol::Fields(engine::FieldList& fields) {
    fields.Required("waypoints", waypoints);
    fields.Optional("rest", rest, engine::AtLeast(0));
    fields.Optional("arrivalDistance", arrivalDistance, engine::AtLeast(0.01f));
    fields.Optional("walkPlayer", walkPlayer);
    fields.Optional("status", status);
    fields.Optional("walkingFormat", walkingFormat);
    fields.Optional("arrivedFormat", arrivedFormat);
}

void Patrol::OnEnable() {
    agent = RequireComponent<engine::NavMeshAgent>();
    if (!waypoints.empty()) StartRoutine(Walk());
}

engine::Routine Patrol::Walk() {
    engine::Vec3 goal{0};
    // The path is known only from the navigation stage on, so this measures the ground still to cover itself.
    const auto arrived = [&] {
        const engine::Vec3 left = goal - GetTransform().Position();
        return glm::length(engine::Vec2(left.x, left.z)) <= arrivalDistance;
    };
    for (size_t next = 0;; next = (next + 1) % waypoints.size()) {
        const engine::Transform& waypoint = *waypoints[next];
        // The mesh is baked once the scene has loaded, which may be after this first step.
        while (!agent->SetDestination(waypoint.Position())) co_await engine::NextFrame();
        goal = agent->Destination().value_or(waypoint.Position());
        Show(walkingFormat, waypoint);
        co_await engine::Until(arrived);
        ++arrivals;
        Show(arrivedFormat, waypoint);
        co_await engine::Seconds(rest);
    }
}

void Patrol::OnUpdate() {
    if (!walkPlayer || !(agent->Speed() > 0)) return;
    walkPlayer->SetSpeed(glm::length(agent->Velocity()) / agent->Speed());
}

void Patrol::Show(const std::string& format, const engine::Transform& waypoint) {
    if (status) status->SetText(fmt::format(fmt::runtime(format), waypoint.GetObject().Name()));
}

}  // namespace showcase
