#include "engine/navigation/navigation_world.h"

#include <memory>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/clock.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Recast measures the scene in cells: 0.2 m across and 0.1 m high keep a 40 m arena to a few hundred thousand.
constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.1f;
constexpr float WalkableSlope = 45;  ///< Degrees.
constexpr int MaxAgents = 1024;
constexpr float MaxAgentRadius = 2;  ///< Metres; sizes the grid that finds neighbours.
constexpr int MaxSearchNodes = 2048;
/// How far from a point, in metres, the mesh is looked for: across, and up or down.
constexpr float SnapAcross = 4, SnapUpDown = 8;

struct Deleters {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleters>;

struct NavigationState {
    ~NavigationState() { crowd.reset(); }

    Owned<dtNavMesh> mesh;
    Owned<dtNavMeshQuery> query;
    Owned<dtCrowd> crowd;
    dtQueryFilter filter;
    std::vector<Ref<NavMeshAgent>> agents;  ///< Those that are enabled, with or without a mesh.
};

NavigationState& State() {
    return LaunchState<NavigationState>();
}

/// Triangles for Recast, with an area for each: walkable ground, or nothing where an obstacle stands.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
    bool hasGround = false;

    void AddBox(const BoxCollider& box, bool ground);
};

void Geometry::AddBox(const BoxCollider& box, bool ground) {
    const Transform& transform = box.GetTransform();
    const int first = static_cast<int>(vertices.size() / 3);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const Vec3 point = transform.ToWorld(box.Center() + box.Size() * 0.5f * sign);
        vertices.insert(vertices.end(), {point.x, point.y, point.z});
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Each face wound so that Recast sees its outside; corners are numbered by their x, y and z bits.
    static constexpr int faces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 2, 3}, {0, 3, 1},
                                         {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    const size_t firstTriangle = areas.size();
    for (const auto& face : faces)
        triangles.insert(triangles.end(), {first + face[0], first + face[1], first + face[2]});
    areas.resize(areas.size() + 12, RC_NULL_AREA);
    if (!ground) return;
    hasGround = true;
    rcContext context(false);
    rcMarkWalkableTriangles(&context, WalkableSlope, vertices.data(), static_cast<int>(vertices.size() / 3),
                            &triangles[firstTriangle * 3], 12, &areas[firstTriangle]);
}

Geometry CollectGeometry() {
    Geometry geometry;
    for (const Ref<BoxCollider>& box : FindComponents<BoxCollider>()) {
        if (!box->IsActiveAndEnabled() || box->IsTrigger()) continue;
        const bool ground = box->GetObject().Tag() == "Ground";
        if (ground || !box->AttachedBody()) geometry.AddBox(*box, ground);
    }
    return geometry;
}

rcConfig ConfigFor(const Geometry& geometry) {
    rcConfig config{};
    config.cs = CellSize;
    config.ch = CellHeight;
    config.walkableSlopeAngle = WalkableSlope;
    config.walkableHeight = static_cast<int>(std::ceil(NavMesh::BakeHeight / CellHeight));
    config.walkableClimb = static_cast<int>(std::floor(NavMesh::BakeClimb / CellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(NavMesh::BakeRadius / CellSize));
    config.maxEdgeLen = static_cast<int>(12 / CellSize);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = CellSize * 6;
    config.detailSampleMaxError = CellHeight;
    const Vec3 headroom{0, NavMesh::BakeHeight, 0};
    // Recast rounds the tops of surfaces up to whole cells; a floor just above the lowest point keeps a surface that
    // lies a whole number of cells above it from gaining a cell through rounding.
    const Vec3 floor = geometry.min + Vec3(0, CellHeight * 0.01f, 0);
    rcVcopy(config.bmin, &floor.x);
    const Vec3 top = geometry.max + headroom;
    rcVcopy(config.bmax, &top.x);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

/// Recast's steps from triangles to polygons; none when the ground has no room to walk.
struct Polygons {
    Owned<rcPolyMesh> mesh{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail()};
};

std::optional<Polygons> BuildPolygons(const Geometry& geometry, const rcConfig& config) {
    rcContext context(false);
    Owned<rcHeightfield> field{rcAllocHeightfield()};
    if (!rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch))
        return std::nullopt;
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), static_cast<int>(geometry.vertices.size() / 3),
                              geometry.triangles.data(), geometry.areas.data(), static_cast<int>(geometry.areas.size()),
                              *field, config.walkableClimb))
        return std::nullopt;
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    Owned<rcCompactHeightfield> compact{rcAllocCompactHeightfield()};
    Owned<rcContourSet> contours{rcAllocContourSet()};
    Polygons polygons;
    const bool built =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons.mesh) &&
        rcBuildPolyMeshDetail(&context, *polygons.mesh, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *polygons.detail);
    if (!built || polygons.mesh->npolys == 0) return std::nullopt;
    return polygons;
}

Owned<dtNavMesh> BuildMesh(Polygons& polygons, const rcConfig& config) {
    rcPolyMesh& mesh = *polygons.mesh;
    for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? 1 : 0;
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = polygons.detail->meshes;
    params.detailVerts = polygons.detail->verts;
    params.detailVertsCount = polygons.detail->nverts;
    params.detailTris = polygons.detail->tris;
    params.detailTriCount = polygons.detail->ntris;
    params.walkableHeight = NavMesh::BakeHeight;
    params.walkableRadius = NavMesh::BakeRadius;
    params.walkableClimb = NavMesh::BakeClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    Owned<dtNavMesh> navMesh{dtAllocNavMesh()};
    if (dtStatusFailed(navMesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return navMesh;
}

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.Radius();
    params.height = agent.Height();
    params.maxAcceleration = agent.Acceleration();
    params.maxSpeed = agent.Speed();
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

std::optional<Snapped> Snap(const NavigationState& state, Vec3 point) {
    if (!state.query) return std::nullopt;
    const float extents[3] = {SnapAcross, SnapUpDown, SnapAcross};
    Snapped snapped;
    const dtStatus status =
        state.query->findNearestPoly(&point.x, extents, &state.filter, &snapped.polygon, &snapped.point.x);
    if (dtStatusFailed(status) || snapped.polygon == 0) return std::nullopt;
    return snapped;
}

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
    if (glm::length(flat) < 0.1f || degrees <= 0) return;
    const Quat from = transform.Rotation();
    const Quat to = LookRotation(flat);
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.f);
    const float between = glm::degrees(2 * std::acos(cosine));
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

void NavigationWorld::Join(NavMeshAgent& agent) {
    const Vec3 position = agent.GetTransform().Position();
    const dtCrowdAgentParams params = ParamsOf(agent);
    agent.crowdIndex = State().crowd->addAgent(&position.x, &params);
    if (agent.crowdIndex >= 0) Steer(agent);
}

void NavigationWorld::Bake() {
    NavigationState& state = State();
    state.crowd.reset();
    state.query.reset();
    state.mesh.reset();
    for (const Ref<NavMeshAgent>& agent : state.agents) agent->crowdIndex = -1;

    const Geometry geometry = CollectGeometry();
    if (!geometry.hasGround) return;
    const rcConfig config = ConfigFor(geometry);
    std::optional<Polygons> polygons = BuildPolygons(geometry, config);
    if (!polygons) return;
    state.mesh = BuildMesh(*polygons, config);
    if (!state.mesh) return;
    state.query.reset(dtAllocNavMeshQuery());
    state.crowd.reset(dtAllocCrowd());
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
    if (!snapped || agent.crowdIndex < 0) return false;
    state.crowd->removeAgent(agent.crowdIndex);
    agent.GetTransform().SetPosition(snapped->point);
    Join(agent);
    return agent.crowdIndex >= 0;
}

void NavigationWorld::Move(NavMeshAgent& agent, Vec3 offset) {
    NavigationState& state = State();
    if (!IsOnMesh(agent) || !IsFinite(offset)) return;
    dtCrowdAgent& crowdAgent = *state.crowd->getEditableAgent(agent.crowdIndex);
    const Vec3 target = PositionOf(crowdAgent) + offset;
    crowdAgent.corridor.movePosition(&target.x, state.query.get(), &state.filter);
    dtVcopy(crowdAgent.npos, crowdAgent.corridor.getPos());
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
    return crowdAgent && crowdAgent->state == DT_CROWDAGENT_STATE_WALKING;
}

void NavigationWorld::Update() {
    NavigationState& state = State();
    const float seconds = Clock::Delta();
    if (!state.crowd || seconds <= 0) return;
    state.crowd->update(seconds, nullptr);
    for (const Ref<NavMeshAgent>& ref : state.agents) {
        NavMeshAgent& agent = *ref;
        const dtCrowdAgent* crowdAgent = CrowdAgent(agent.crowdIndex);
        if (!crowdAgent || crowdAgent->state != DT_CROWDAGENT_STATE_WALKING) continue;
        Transform& transform = agent.GetTransform();
        transform.SetPosition(PositionOf(*crowdAgent));
        Face(transform, Velocity(agent), agent.angularSpeed * seconds);
        if (!agent.arrived && agent.destination && !agent.stopped &&
            crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID &&
            RemainingDistance(agent) <= std::max(agent.stoppingDistance, 0.05f)) {
            agent.arrived = true;
            Steer(agent);
            Halt(*state.crowd->getEditableAgent(agent.crowdIndex));
        }
    }
}

}  // namespace engine
