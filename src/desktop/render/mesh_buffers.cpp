/*
 * Keeps GPU copies of meshes in two tables, one keyed by mesh and one by renderer for blended
 * shapes. A lookup compares the stored version with the present one and uploads again when they
 * differ. Both kinds share the scratch vectors for positions and normals, whose contents last only
 * until the next upload. Entries stay until Prune finds their owner gone, or the whole object is
 * destroyed with the GL context still current.
 */
#include "desktop/render/mesh_buffers.h"

#include "desktop/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace desktop {
namespace {

struct Vertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
};

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(channel) * 255));
}

// Clearing the handles marks the entry as having no buffers, which the lookups test for.
void Release(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.buffer);
    glDeleteVertexArrays(1, &gpu.vertexArray);
    gpu = {};
}

void MakeVertexArray(GpuMesh& gpu) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.buffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

}  // namespace

MeshBuffers::~MeshBuffers() {
    for (auto& [key, entry] : meshes) Release(entry.gpu);
    for (auto& [key, entry] : blended) Release(entry.gpu);
}

// Normals and colours are read by the index of the position, so both need at least as many
// elements as there are positions.
void MeshBuffers::Upload(Entry& entry, const std::vector<engine::Vec3>& vertexPositions,
                         const std::vector<engine::Vec3>& vertexNormals, const engine::Mesh& mesh) {
    if (!entry.gpu.vertexArray) MakeVertexArray(entry.gpu);
    std::vector<Vertex> vertices(vertexPositions.size());
    const auto colors = mesh.Colors();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const engine::Vec3 p = vertexPositions[i], n = vertexNormals[i];
        const engine::Color c = colors[i];
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
    }
    glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    entry.gpu.vertexCount = static_cast<int>(vertices.size());
}

const GpuMesh& MeshBuffers::Get(const engine::Mesh& mesh) {
    Entry& entry = meshes[mesh.GetLifetime().Key()];
    // A new entry has version 0, which a mesh might have too, so the missing vertex array is what
    // forces its first upload.
    if (!entry.gpu.vertexArray || entry.version != mesh.Version()) {
        entry.owner = mesh;
        entry.version = mesh.Version();
        positions.assign(mesh.Positions().begin(), mesh.Positions().end());
        normals.assign(mesh.Normals().begin(), mesh.Normals().end());
        Upload(entry, positions, normals, mesh);
    }
    // The map keeps its elements in place as it grows, so this reference holds until Prune erases
    // the entry.
    return entry.gpu;
}

const GpuMesh& MeshBuffers::GetBlended(const engine::MeshRenderer& renderer) {
    // The renderer must have a mesh, as the pointer is not checked.
    const engine::Mesh& mesh = *renderer.GetMesh();
    Entry& entry = blended[renderer.GetLifetime().Key()];
    // Either version can move on by itself, so the two make one stamp.
    const uint32_t version = renderer.BlendVersion() * 7919u + mesh.Version();
    // Blend version 2 with mesh version 3 gives 2 * 7919 + 3 = 15841; a step in either one alone
    // changes the number.
    if (!entry.gpu.vertexArray || entry.version != version) {
        entry.owner = renderer;
        entry.version = version;
        mesh.Blend(renderer.BlendShapeWeights(), positions, normals);
        Upload(entry, positions, normals, mesh);
    }
    return entry.gpu;
}

void MeshBuffers::Prune() {
    for (auto* table : {&meshes, &blended}) {
        for (auto entry = table->begin(); entry != table->end();) {
            if (entry->second.owner.IsAlive()) {
                ++entry;
                continue;
            }
            // The GL objects go first, since erasing the entry only drops their handles. Erasing
            // returns the next entry, so the loop does not step on by itself.
            Release(entry->second.gpu);
            entry = table->erase(entry);
        }
    }
}

}  // namespace desktop
