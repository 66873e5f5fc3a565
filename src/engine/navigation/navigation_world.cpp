/*
 * Runs the agents of a launch as a Detour crowd on the baked mesh. Enabled agents are kept in a
 * list that outlives any one mesh; a bake replaces mesh, query and crowd together and joins the
 * listed agents again. Each frame the crowd is simulated first, and then positions and facing are
 * copied to the transforms. An agent's `crowdIndex` links it to its place in the crowd, and the
 * calls that steer or refresh it need a valid one.
 */
#include "engine/navigation/navigation_world.h"

#include <memory>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/clock.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_baker.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// When the crowd is full, a further agent gets index -1. It stays in the list and has another
// chance at the next bake.
constexpr int MaxAgents = 1024;
constexpr float MaxAgentRadius = 2;  ///< Metres; sizes the grid that finds neighbours.
constexpr int MaxSearchNodes = 2048;
/// How far from a point, in metres, the mesh is looked for: across, and up or down.
constexpr float SnapAcross = 4, SnapUpDown = 8;

struct Deleters {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleters>;

// The query and the crowd point into the mesh. Members are destroyed in reverse order, so `mesh`
// must stay declared before them.
struct NavigationState {
    BakedNavMesh mesh;
    Owned<dtNavMeshQuery> query;
    Owned<dtCrowd> crowd;
    dtQueryFilter filter;
    std::vector<Ref<NavMeshAgent>> agents;  ///< Those that are enabled, with or without a mesh.
};

NavigationState& State() {
    return LaunchState<NavigationState>();
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.Radius();
    params.height = agent.Height();
    params.maxAcceleration = agent.Acceleration();
    params.maxSpeed = agent.Speed();
    // The ranges grow with the agent: a radius of 0.5 m looks 6 m around for neighbours and
    // shortens its path up to 15 m ahead.
    params.collisionQueryRange = agent.Radius() * 12;
    params.pathOptimizationRange = agent.Radius() * 30;
    params.separationWeight = 2;
    // Separation alone keeps hundreds of agents cheap; sampled avoidance costs about four times as much.
    params.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    return params;
}

struct Snapped {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

// Finds the nearest polygon in a box reaching 4 m to each side and 8 m up and down. Detour reports
// success with polygon 0 when the box holds none, so the status alone is not enough.
std::optional<Snapped> Snap(const NavigationState& state, Vec3 point) {
    if (!state.query) return std::nullopt;
    const float extents[3] = {SnapAcross, SnapUpDown, SnapAcross};
    Snapped snapped;
    const dtStatus status =
        state.query->findNearestPoly(&point.x, extents, &state.filter, &snapped.polygon, &snapped.point.x);
    if (dtStatusFailed(status) || snapped.polygon == 0) return std::nullopt;
    return snapped;
}

// Null without a mesh, without a place in the crowd, or for a place not in use, so callers need
// one check.
const dtCrowdAgent* CrowdAgent(int index) {
    const NavigationState& state = State();
    if (!state.crowd || index < 0) return nullptr;
    const dtCrowdAgent* crowdAgent = state.crowd->getAgent(index);
    return crowdAgent && crowdAgent->active ? crowdAgent : nullptr;
}

Vec3 PositionOf(const dtCrowdAgent& crowdAgent) {
    return {crowdAgent.npos[0], crowdAgent.npos[1], crowdAgent.npos[2]};
}

/// Turns toward the horizontal direction of travel by at most `degrees`.
void Face(Transform& transform, Vec3 velocity, float degrees) {
    const Vec3 flat{velocity.x, 0, velocity.z};
    // Below 0.1 m/s the direction is too unsteady to follow, and a zero vector has none.
    if (glm::length(flat) < 0.1f || degrees <= 0) return;
    const Quat from = transform.Rotation();
    const Quat to = LookRotation(flat);
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
    // rounding from pushing `acos` into NaN.
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.f);
    const float between = glm::degrees(2 * std::acos(cosine));
    // At 120 degrees per second and a frame of 1/60 s the limit is 2 degrees, so a turn of 90 goes
    // 2/90 of the way. An angle of 0 takes the first branch and never reaches the division.
    transform.SetRotation(between <= degrees ? to : glm::slerp(from, to, degrees / between));
}

/// Stops an agent where it stands, without slowing down first.
void Halt(dtCrowdAgent& crowdAgent) {
    dtVset(crowdAgent.vel, 0, 0, 0);
    dtVset(crowdAgent.dvel, 0, 0, 0);
    dtVset(crowdAgent.nvel, 0, 0, 0);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Needs a crowd. A new place has no target, so `Steer` asks again for the destination the agent
// already had.
void NavigationWorld::Join(NavMeshAgent& agent) {
    const Vec3 position = agent.GetTransform().Position();
    const dtCrowdAgentParams params = ParamsOf(agent);
    agent.crowdIndex = State().crowd->addAgent(&position.x, &params);
    if (agent.crowdIndex >= 0) Steer(agent);
}

void NavigationWorld::Bake() {
    NavigationState& state = State();
    // The crowd and the query go first because they use the mesh. The old indices are cleared as
    // well, since they would otherwise point into a crowd that is gone if the new bake fails.
    state.crowd.reset();
    state.query.reset();
    state.mesh.reset();
    for (const Ref<NavMeshAgent>& agent : state.agents) agent->crowdIndex = -1;

    state.mesh = BakeNavMesh();
    if (!state.mesh) return;
    state.query.reset(dtAllocNavMeshQuery());
    state.crowd.reset(dtAllocCrowd());
    // All three exist or none does: `IsBaked` looks at the crowd alone, and `Snap` at the query
    // alone.
    if (dtStatusFailed(state.query->init(state.mesh.get(), MaxSearchNodes)) ||
        !state.crowd->init(MaxAgents, MaxAgentRadius, state.mesh.get())) {
        state.crowd.reset();
        state.query.reset();
        state.mesh.reset();
        return;
    }
    for (const Ref<NavMeshAgent>& agent : state.agents) Join(*agent);
}

bool NavigationWorld::IsBaked() {
    return State().crowd != nullptr;
}

void NavigationWorld::Add(NavMeshAgent& agent) {
    NavigationState& state = State();
    // Listed even without a mesh, so that a later bake can join it.
    state.agents.emplace_back(agent);
    if (state.crowd) Join(agent);
}

void NavigationWorld::Remove(NavMeshAgent& agent) {
    NavigationState& state = State();
    if (state.crowd && agent.crowdIndex >= 0) state.crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
    std::erase_if(state.agents, [&](const Ref<NavMeshAgent>& entry) { return !entry || entry.Get() == &agent; });
}

void NavigationWorld::Refresh(NavMeshAgent& agent) {
    const dtCrowdAgentParams params = ParamsOf(agent);
    State().crowd->updateAgentParameters(agent.crowdIndex, &params);
}

// Clears the target of an agent that is halted, has arrived or has nowhere to go; otherwise
// requests a path. The destination is stored as a point and its polygon is looked up here, because
// polygon references belong to one mesh and would not survive a bake. The path itself is found
// during later updates.
void NavigationWorld::Steer(NavMeshAgent& agent) {
    NavigationState& state = State();
    if (agent.stopped || !agent.destination || agent.arrived) {
        state.crowd->resetMoveTarget(agent.crowdIndex);
        return;
    }
    const std::optional<Snapped> target = Snap(state, *agent.destination);
    if (target) state.crowd->requestMoveTarget(agent.crowdIndex, target->polygon, &target->point.x);
}

std::optional<Vec3> NavigationWorld::NearestPoint(Vec3 point) {
    const std::optional<Snapped> snapped = Snap(State(), point);
    return snapped ? std::optional(snapped->point) : std::nullopt;
}

bool NavigationWorld::Warp(NavMeshAgent& agent, Vec3 point) {
    NavigationState& state = State();
    const std::optional<Snapped> snapped = Snap(state, point);
    // Checked before anything changes, so a failure here leaves the agent where it was.
    if (!snapped || agent.crowdIndex < 0) return false;
    state.crowd->removeAgent(agent.crowdIndex);
    // The position must be set before `Join`, which reads it from the transform. Joining anew also
    // discards the old path and velocity.
    agent.GetTransform().SetPosition(snapped->point);
    Join(agent);
    return agent.crowdIndex >= 0;
}

void NavigationWorld::Move(NavMeshAgent& agent, Vec3 offset) {
    NavigationState& state = State();
    if (!IsOnMesh(agent) || !IsFinite(offset)) return;
    dtCrowdAgent& crowdAgent = *state.crowd->getEditableAgent(agent.crowdIndex);
    const Vec3 target = PositionOf(crowdAgent) + offset;
    // The corridor slides the point along the mesh and stops it at the border, so the result may
    // fall short of `target`.
    crowdAgent.corridor.movePosition(&target.x, state.query.get(), &state.filter);
    dtVcopy(crowdAgent.npos, crowdAgent.corridor.getPos());
    // The cached walls belong to the old place and must be gathered again.
    crowdAgent.boundary.reset();
    agent.GetTransform().SetPosition(PositionOf(crowdAgent));
}

float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) {
    if (!agent.destination) return 0;
    const dtCrowdAgent* crowdAgent = CrowdAgent(agent.crowdIndex);
    if (!crowdAgent) return glm::distance(agent.GetTransform().Position(), *agent.destination);
    Vec3 at = PositionOf(*crowdAgent);
    float distance = 0;
    const bool walking = crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID && crowdAgent->ncorners > 0;
    // Detour keeps only the next few corners. From (0,0,0) over (3,0,0) to (3,0,4) is 7 m; if the
    // last corner is not the path's end and the destination is (3,0,10), the straight 6 m are
    // added for 13. Without a valid path the loop is skipped and the straight line remains.
    for (int i = 0; walking && i < crowdAgent->ncorners; ++i) {
        const Vec3 corner{crowdAgent->cornerVerts[i * 3], crowdAgent->cornerVerts[i * 3 + 1],
                          crowdAgent->cornerVerts[i * 3 + 2]};
        distance += glm::distance(at, corner);
        at = corner;
    }
    const bool reachesEnd = walking && (crowdAgent->cornerFlags[crowdAgent->ncorners - 1] & DT_STRAIGHTPATH_END);
    return reachesEnd ? distance : distance + glm::distance(at, *agent.destination);
}

Vec3 NavigationWorld::Velocity(const NavMeshAgent& agent) {
    const dtCrowdAgent* crowdAgent = CrowdAgent(agent.crowdIndex);
    return crowdAgent ? Vec3(crowdAgent->vel[0], crowdAgent->vel[1], crowdAgent->vel[2]) : Vec3(0);
}

bool NavigationWorld::IsOnMesh(const NavMeshAgent& agent) {
    const dtCrowdAgent* crowdAgent = CrowdAgent(agent.crowdIndex);
    // An agent added too far from the mesh still gets a place in the crowd, but not the walking
    // state.
    return crowdAgent && crowdAgent->state == DT_CROWDAGENT_STATE_WALKING;
}

void NavigationWorld::Update() {
    NavigationState& state = State();
    const float seconds = Clock::Delta();
    // While the clock stands still, nothing is simulated or written to transforms.
    if (!state.crowd || seconds <= 0) return;
    state.crowd->update(seconds, nullptr);
    for (const Ref<NavMeshAgent>& ref : state.agents) {
        NavMeshAgent& agent = *ref;
        const dtCrowdAgent* crowdAgent = CrowdAgent(agent.crowdIndex);
        if (!crowdAgent || crowdAgent->state != DT_CROWDAGENT_STATE_WALKING) continue;
        Transform& transform = agent.GetTransform();
        transform.SetPosition(PositionOf(*crowdAgent));
        Face(transform, Velocity(agent), agent.angularSpeed * seconds);
        // Arrival counts only on a finished path, as the straight-line estimate used before that
        // could be short across a wall. The floor of 0.05 m lets an agent with stopping distance 0
        // arrive without hitting the point exactly.
        if (!agent.arrived && agent.destination && !agent.stopped &&
            crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID &&
            RemainingDistance(agent) <= std::max(agent.stoppingDistance, 0.05f)) {
            // Must be set before `Steer`, which then clears the target instead of requesting it
            // again.
            agent.arrived = true;
            Steer(agent);
            Halt(*state.crowd->getEditableAgent(agent.crowdIndex));
        }
    }
}

}  // namespace engine
