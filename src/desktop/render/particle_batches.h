#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace desktop {

/// The particles of one system, ready to draw.
struct ParticleBatch {
    const engine::Material* material;
    engine::Vec3 center;  ///< Where the system stands, for sorting it among the blended surfaces.
    int first;            ///< Its first particle in the uploaded buffer.
    int count;
};

/// Draws particles as squares that face the camera. Each particle is one instance of a strip of four corners, so a
/// camera's pass uploads the particles of every system in one buffer and draws each system with one call.
class ParticleBatches {
public:
    ParticleBatches();
    ~ParticleBatches();
    ParticleBatches(const ParticleBatches&) = delete;
    ParticleBatches& operator=(const ParticleBatches&) = delete;

    /// Gathers the particles of the live systems and uploads them. An alpha-blended system's particles are put in
    /// order from the farthest to the nearest along `forward`, the camera's line of sight; a system without a
    /// material is drawn with `fallback`.
    std::span<const ParticleBatch> Upload(engine::Vec3 forward, const engine::Material& fallback);
    /// Draws one batch of the last upload with the program in use.
    void Draw(const ParticleBatch& batch) const;

private:
    /// What the shader reads of a particle: its centre, its width in metres, its turn in degrees and its colour.
    struct Instance {
        float center[3];
        float size;
        float rotation;
        uint8_t color[4];
    };

    void Gather(const engine::ParticleSystem& system, const engine::Material& material, engine::Vec3 forward);

    unsigned vertexArray = 0;
    unsigned buffer = 0;
    size_t bufferCapacity = 0;  ///< Instances that the buffer has room for.
    std::vector<Instance> instances;
    std::vector<ParticleBatch> batches;
    std::vector<std::pair<float, int>> order;  ///< Depth and index of each particle of the system being gathered.
};

}  // namespace desktop
