/*
 * Turns the scene's box colliders into a Detour navigation mesh. The boxes become triangles marked
 * as walkable or not, Recast turns these into a grid of cells and then into polygons, and Detour
 * packs the polygons into a single tile. Each stage hands its result to the next, and a stage that
 * fails or finds nothing walkable ends the bake with an empty pointer.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include <optional>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Recast measures the scene in cells: 0.2 m across and 0.1 m high keep a 40 m arena to a few hundred thousand.
constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.1f;
constexpr float WalkableSlope = 45;  ///< Degrees.

// Recast objects must go back through their own free functions. The overload is chosen by pointer
// type, so one `Owned` template serves them all.
struct Deleters {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleters>;

/// Triangles for Recast, with an area for each: walkable ground, or nothing where an obstacle stands.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    // The bounds start inside out, so the first corner replaces both. They mean nothing until a
    // box has been added.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
    bool hasGround = false;

    void AddBox(const BoxCollider& box, bool ground);
};

void Geometry::AddBox(const BoxCollider& box, bool ground) {
    const Transform& transform = box.GetTransform();
    // Index of this box's first vertex; each vertex takes three floats.
    const int first = static_cast<int>(vertices.size() / 3);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the side on each axis: corner 5 is binary 101, so +x, -y,
        // +z. The face table below relies on this numbering.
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
    // All twelve triangles start as unwalkable, and those of an obstacle stay so. For ground,
    // Recast then marks the triangles that face up at less than the slope limit, so the sides and
    // underside of a level box remain unwalkable.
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
        // Ground counts even with a body attached. Any other box with a body is left out, so it
        // neither blocks the mesh nor cuts a hole in it.
        if (ground || !box->AttachedBody()) geometry.AddBox(*box, ground);
    }
    return geometry;
}

rcConfig ConfigFor(const Geometry& geometry) {
    rcConfig config{};
    config.cs = CellSize;
    config.ch = CellHeight;
    config.walkableSlopeAngle = WalkableSlope;
    // Recast wants these in cells. Headroom and radius round up and climb rounds down, so the mesh
    // never promises more than the metres allow: 20 cells of headroom, 4 of climb and 2 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(NavMesh::BakeHeight / CellHeight));
    config.walkableClimb = static_cast<int>(std::floor(NavMesh::BakeClimb / CellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(NavMesh::BakeRadius / CellSize));
    config.maxEdgeLen = static_cast<int>(12 / CellSize);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells of 0.04 square metres. An isolated region under 64 cells, or 2.56
    // square metres, is dropped; one under 400 cells, or 16 square metres, is merged into a
    // neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Detour accepts at most six vertices per polygon, so a larger value would make the tile
    // creation fail.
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
    // The order matters. This filter can make spans walkable, such as the top of an obstacle at
    // most 4 cells above walkable ground, and the next two then take away those beside a steep
    // drop or without enough headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    Owned<rcCompactHeightfield> compact{rcAllocCompactHeightfield()};
    Owned<rcContourSet> contours{rcAllocContourSet()};
    Polygons polygons;
    // Each step reads what the one before it produced, and `&&` stops at the first failure.
    // Erosion comes before the regions, so the polygons already keep the bake radius away from
    // edges and obstacles; the distance field must exist before regions can be built from it.
    const bool built =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons.mesh) &&
        rcBuildPolyMeshDetail(&context, *polygons.mesh, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *polygons.detail);
    // Recast can succeed and still leave no polygons: a ground strip 0.6 m wide loses two cells on
    // either side and vanishes.
    if (!built || polygons.mesh->npolys == 0) return std::nullopt;
    return polygons;
}

BakedNavMesh BuildMesh(Polygons& polygons, const rcConfig& config) {
    rcPolyMesh& mesh = *polygons.mesh;
    // Detour's default filter passes only polygons that have a flag set. Without this, no query
    // would find any part of the mesh.
    for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? 1 : 0;
    // Grid sizes stay in cells here, while the agent's measures are given in metres. Detour copies
    // the arrays into `data`, so the polygons may be freed after this function.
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
    BakedNavMesh navMesh{dtAllocNavMesh()};
    // With `DT_TILE_FREE_DATA` the mesh owns `data` once this succeeds. On failure it has not
    // taken it over, so it is freed here.
    if (dtStatusFailed(navMesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return navMesh;
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

BakedNavMesh BakeNavMesh() {
    const Geometry geometry = CollectGeometry();
    // Leaving here also guarantees at least one box, and so proper bounds for the grid.
    if (!geometry.hasGround) return nullptr;
    const rcConfig config = ConfigFor(geometry);
    std::optional<Polygons> polygons = BuildPolygons(geometry, config);
    return polygons ? BuildMesh(*polygons, config) : nullptr;
}

}  // namespace engine
