#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

/// Flat-shaded triangles of primitives, each triangle with three vertices of its own.
struct PrimitiveTriangles {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;

    /// Adds the part's faces. How many vertices a part makes depends on its shape and segments alone.
    void Add(const MeshPart& part);
};

}  // namespace engine
