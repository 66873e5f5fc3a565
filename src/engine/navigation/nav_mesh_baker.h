#pragma once

#include <memory>

class dtNavMesh;

namespace engine {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};

using BakedNavMesh = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

/// Bakes the scene's ground, as `NavMesh` describes it, into one tile. Empty when there is no ground or no room on it.
BakedNavMesh BakeNavMesh();

}  // namespace engine
