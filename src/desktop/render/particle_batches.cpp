/*
 * Collects the particles of the live systems into one array of instances and remembers which
 * stretch belongs to which system. Upload rebuilds both lists and fills the buffer; Draw then
 * points the attributes at one batch's stretch. A batch and the returned span are therefore good
 * only until the next Upload, and refer to materials that must live as long.
 */
#include "desktop/render/particle_batches.h"

#include "desktop/render/gl.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace desktop {
namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(channel) * 255));
}

}  // namespace

ParticleBatches::ParticleBatches() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const GLuint attribute : {0, 1, 2}) {
        glEnableVertexAttribArray(attribute);
        // Moves each attribute on once per instance, so the four corners of a square share one
        // particle's data.
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
}

ParticleBatches::~ParticleBatches() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

std::span<const ParticleBatch> ParticleBatches::Upload(engine::Vec3 forward, const engine::Material& fallback) {
    instances.clear();
    batches.clear();
    for (const engine::Ref<engine::ParticleSystem>& system : engine::LiveParticleSystems()) {
        if (!system || !system->IsActiveAndEnabled() || system->Particles().empty()) continue;
        const engine::Material* material = system->GetMaterial().Get();
        Gather(*system, material ? *material : fallback, forward);
    }
    // Nothing was gathered, so there are no batches and the buffer is left as it was.
    if (instances.empty()) return {};

    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
    // Doubling leaves room to grow: 100 particles reserve space for 200, and a later 150 need no
    // new storage.
    if (instances.size() > bufferCapacity) {
        bufferCapacity = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity * sizeof(Instance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    return batches;
}

void ParticleBatches::Gather(const engine::ParticleSystem& system, const engine::Material& material,
                             engine::Vec3 forward) {
    const std::span<const engine::Particle> particles = system.Particles();
    order.clear();
    for (int i = 0; i < static_cast<int>(particles.size()); ++i) {
        // Measured from the world's origin, not the camera. That shifts all depths by the same
        // amount and leaves their order unchanged.
        order.emplace_back(glm::dot(particles[i].position, forward), i);
    }
    // Additive particles look the same in any order; blended ones must cover those behind them.
    if (material.Blend() != engine::BlendMode::Additive) {
        std::ranges::sort(order, [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    // Taken before this system's instances are added, so the present size is the index of its
    // first one.
    batches.push_back({&material, system.GetTransform().Position(), static_cast<int>(instances.size()),
                       static_cast<int>(particles.size())});
    for (const auto& [depth, index] : order) {
        const engine::Particle& particle = particles[index];
        const engine::Color c = particle.color;
        instances.push_back({{particle.position.x, particle.position.y, particle.position.z},
                             particle.size,
                             particle.rotation,
                             {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}});
    }
}

void ParticleBatches::Draw(const ParticleBatch& batch) const {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The batch's start goes into the pointers because OpenGL ES 3.0 has no instanced draw with a
    // first instance. With 24 bytes an instance, a batch starting at 10 begins at byte 240.
    const auto at = [&](size_t field) { return reinterpret_cast<void*>(batch.first * sizeof(Instance) + field); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, center)));
    // Reads two floats, the size and the rotation, so those fields must stay next to each other in
    // Instance.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, size)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance), at(offsetof(Instance, color)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, batch.count);
}

}  // namespace desktop
