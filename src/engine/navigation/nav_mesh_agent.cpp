/*
 * Holds an agent's settings and destination and leaves the walking to `NavigationWorld`. Enabling
 * adds the agent there and disabling removes it. The setters here store their value first and tell
 * the simulation only while `crowdIndex` is valid; an agent that joins later brings its stored
 * values along.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/content/content_types.h"
#include "engine/content/fields.h"
#include "engine/navigation/navigation_world.h"
#include "engine/render/gizmos.h"

namespace engine {

CONTENT_TYPE(NavMeshAgent);

void NavMeshAgent::Fields(FieldList& fields) {
    fields.Optional("speed", speed, AtLeast(0));
    fields.Optional("acceleration", acceleration, AtLeast(0));
    fields.Optional("angularSpeed", angularSpeed, AtLeast(0));
    fields.Optional("stoppingDistance", stoppingDistance, AtLeast(0));
    fields.Optional("radius", radius, AtLeast(0.01f));
    fields.Optional("height", height, AtLeast(0.01f));
    fields.Optional("isStopped", stopped);
}

// On failure the old destination stays. `arrived` must be cleared before `Steer`, which drops the
// target of an arrived agent.
bool NavMeshAgent::SetDestination(Vec3 point) {
    const std::optional<Vec3> found = NavigationWorld::NearestPoint(point);
    if (!found) return false;
    destination = found;
    arrived = false;
    if (crowdIndex >= 0) NavigationWorld::Steer(*this);
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    return NavigationWorld::RemainingDistance(*this);
}

Vec3 NavMeshAgent::Velocity() const {
    return NavigationWorld::Velocity(*this);
}

bool NavMeshAgent::IsOnNavMesh() const {
    return NavigationWorld::IsOnMesh(*this);
}

bool NavMeshAgent::Warp(Vec3 point) {
    return NavigationWorld::Warp(*this, point);
}

void NavMeshAgent::Move(Vec3 offset) {
    NavigationWorld::Move(*this, offset);
}

void NavMeshAgent::SetStopped(bool value) {
    // Setting the same value again leaves the current path request alone.
    if (std::exchange(stopped, value) == value) return;
    if (crowdIndex >= 0) NavigationWorld::Steer(*this);
}

void NavMeshAgent::SetSpeed(float value) {
    // NaN fails the comparison and so becomes 0, as a negative value does.
    speed = value > 0 ? value : 0;
    if (crowdIndex >= 0) NavigationWorld::Refresh(*this);
}

void NavMeshAgent::SetAcceleration(float value) {
    acceleration = value > 0 ? value : 0;
    if (crowdIndex >= 0) NavigationWorld::Refresh(*this);
}

void NavMeshAgent::SetRadius(float value) {
    radius = std::max(value, 0.01f);
    // The neighbour and path ranges are multiples of the radius, so they are worked out again too.
    if (crowdIndex >= 0) NavigationWorld::Refresh(*this);
}

void NavMeshAgent::OnEnable() {
    NavigationWorld::Add(*this);
}

void NavMeshAgent::OnDisable() {
    NavigationWorld::Remove(*this);
}

void NavMeshAgent::OnDrawGizmos() {
    const Color color = Color::FromBytes(80, 200, 255);
    const Vec3 feet = GetTransform().Position();
    Gizmos::WireCircle(feet, Up, radius, color);
    Gizmos::WireCircle(feet + Up * height, Up, radius, color);
    if (destination && !arrived) Gizmos::Line(feet, *destination, color);
}

}  // namespace engine
