#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace desktop {

/// A mesh's vertices on the GPU, ready to draw as triangles.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned buffer = 0;
    int vertexCount = 0;
};

/// Uploads each mesh once, and again only when it is rebuilt. A renderer with blend shapes at work gets vertices of
/// its own, blended whenever its weights change.
class MeshBuffers {
public:
    MeshBuffers() = default;
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    const GpuMesh& Get(const engine::Mesh& mesh);
    const GpuMesh& GetBlended(const engine::MeshRenderer& renderer);

    /// Lets go of the buffers of meshes and renderers that are gone.
    void Prune();

private:
    struct Entry {
        engine::Lifetime owner;
        uint32_t version = 0;
        GpuMesh gpu;
    };

    void Upload(Entry& entry, const std::vector<engine::Vec3>& positions, const std::vector<engine::Vec3>& normals,
                const engine::Mesh& mesh);

    std::unordered_map<uint64_t, Entry> meshes;
    std::unordered_map<uint64_t, Entry> blended;
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec3> normals;
};

}  // namespace desktop
