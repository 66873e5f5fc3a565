/*
 * Simulates particles on the CPU and prepares them for drawing. Playing a system enters it in a
 * list kept for the launch, and each frame the listed systems age their particles, emit new ones
 * and write the drawn copies. The live particles fill the first `aliveCount` places of two arrays
 * of fixed size, `motions` for the simulation and `drawn` for the renderer, with the same index in
 * both.
 */
#include "engine/particles/particle_system.h"

#include "engine/animation/live_list.h"
#include "engine/audio/sound_source.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/frame_stage.h"
#include "engine/scene/transform.h"

namespace engine {

CONTENT_TYPE(ParticleSystem);

namespace {

constexpr float EarthGravity = 9.81f;  // m/s²

LiveList<ParticleSystem>& Systems() {
    return LaunchState<LiveList<ParticleSystem>>();
}

void SimulateParticles() {
    const float seconds = Clock::Delta();
    // The second function tells the list which systems still have work: those emitting or with
    // particles left.
    Systems().Run([=](ParticleSystem& system) { system.Simulate(seconds); },
                  [](const ParticleSystem& system) { return system.IsAlive(); });
}

ENGINE_FRAME_STAGE(Particles, SimulateParticles);

}  // namespace

const std::vector<Ref<ParticleSystem>>& LiveParticleSystems() {
    return Systems().Entries();
}

void ParticleBurst::Fields(FieldList& fields) {
    fields.Optional("time", time, AtLeast(0));
    fields.Optional("count", count, AtLeast(0));
}

void ParticleSystem::Fields(FieldList& fields) {
    fields.Optional("duration", duration, AtLeast(0.01f));
    fields.Optional("looping", looping);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("capacity", capacity, Between(1, 100000));
    fields.Optional("rate", rate, AtLeast(0));
    fields.Optional("bursts", bursts);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("rotation", rotation);
    fields.Optional("color", color);
    fields.Optional("gravity", gravity);
    fields.Optional("shape", shape);
    fields.Optional("sizeOverLifetime", sizeOverLifetime);
    fields.Optional("colorOverLifetime", colorOverLifetime);
    fields.Optional("space", space);
    fields.Optional("material", material);
}

void ParticleSystem::OnCreate() {
    // All the memory it will ever use, taken once.
    motions.resize(capacity);
    // Emit stays within `capacity`, so neither array grows later and the span from Particles()
    // keeps pointing at the same memory.
    drawn.resize(capacity);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // Both are needed: Stop alone would leave the live particles, and with them IsAlive() true.
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    emitting = true;
    cycleTime = 0;
    owed = 0;
    if (IsActiveAndEnabled()) Systems().Add(*this);
    if (const Ref<SoundSource> sound = GetComponent<SoundSource>()) sound->Play();
}

void ParticleSystem::Stop() {
    emitting = false;
}

void ParticleSystem::Clear() {
    aliveCount = 0;
}

void ParticleSystem::Simulate(float seconds) {
    // No time passes in a paused game, and the particles drawn last stay as they were. The
    // negation turns away NaN as well.
    if (!(seconds > 0)) return;
    // Ageing comes first, so it frees places for new particles and those start at age 0. Draw
    // comes last so that `drawn` matches the new count.
    Age(seconds);
    if (emitting) EmitDue(seconds);
    Draw();
}

void ParticleSystem::Age(float seconds) {
    Vec3 fall{0, -gravity * EarthGravity * seconds, 0};
    // Gravity points down in the world, so for local particles it is turned into the system's own
    // axes.
    if (space == ParticleSpace::Local) fall = glm::inverse(GetTransform().Rotation()) * fall;
    for (size_t i = 0; i < aliveCount;) {
        Motion& motion = motions[i];
        motion.age += seconds;
        if (motion.age >= motion.lifetime) {
            // The last live particle fills the gap, so removal costs the same at any count but
            // doesn't keep the order. The index stays put, because the particle moved here has not
            // been aged yet.
            motion = motions[--aliveCount];
            continue;
        }
        // The velocity changes before the position, so this frame's gravity already counts in this
        // frame's step.
        motion.velocity += fall;
        motion.position += motion.velocity * seconds;
        ++i;
    }
}

void ParticleSystem::EmitDue(float seconds) {
    const float end = cycleTime + seconds;
    if (!looping) {
        // Only the time left in the cycle earns particles: at 0.95 of a 1 second cycle, a frame of
        // 0.1 at rate 10 owes 0.5, not 1.
        owed += rate * (std::min(end, duration) - cycleTime);
        EmitBurstsWithin(cycleTime, std::min(end, duration));
        emitting = end < duration;
    } else {
        owed += rate * seconds;
        // A frame can span the end of a cycle, or more than one when the cycle is short.
        for (int cycle = 0; cycle < MostCyclesAFrame; ++cycle) {
            // Each pass maps the frame onto one cycle. With a duration of 1, from 0.9 to 1.1, the
            // first pass covers 0.9 to 1 and the second 0 to 0.1. Bursts in cycles past the limit
            // are dropped, while the rate still counts the whole frame.
            const float cycleStart = static_cast<float>(cycle) * duration;
            if (cycleStart >= end) break;
            EmitBurstsWithin(std::max(cycleTime - cycleStart, 0.f), std::min(end - cycleStart, duration));
        }
    }
    cycleTime = looping ? std::fmod(end, duration) : std::min(end, duration);
    const int count = ToInt(owed);
    // The remainder carries over, so low rates are not lost: rate 10 at 0.02 seconds a frame owes
    // 0.2 each time, about one particle in five frames.
    owed -= static_cast<float>(count);
    Emit(count);
}

void ParticleSystem::EmitBurstsWithin(float start, float end) {
    for (const ParticleBurst& burst : bursts) {
        // The start counts and the end doesn't, so a burst on the border of two frames goes off
        // once. One timed at `duration` or later does not go off.
        if (burst.time >= start && burst.time < end) Emit(burst.count);
    }
}

void ParticleSystem::Emit(int count) {
    RandomStream& random = CosmeticRandom();
    const Transform& transform = GetTransform();
    // Particles that don't fit are dropped, not owed to a later frame.
    const int room = capacity - static_cast<int>(aliveCount);
    for (int i = 0; i < std::min(count, room); ++i) {
        const EmissionShape::Start start = shape.Draw(random);
        Motion& motion = motions[aliveCount++];
        const float startSpeed = speed.Draw(random);
        motion.position = start.position;
        motion.velocity = start.direction * startSpeed;
        // World particles take the system's pose once, at birth, and no longer follow it. The
        // velocity is rotated but not scaled, so the drawn speed stays in metres a second.
        if (space == ParticleSpace::World) {
            motion.position = transform.ToWorld(start.position);
            motion.velocity = transform.Rotation() * motion.velocity;
        }
        motion.age = 0;
        motion.lifetime = lifetime.Draw(random);
        motion.size = size.Draw(random);
        motion.rotation = rotation.Draw(random);
        motion.color = color.Draw(random);
    }
}

void ParticleSystem::Draw() {
    const bool local = space == ParticleSpace::Local;
    const Mat4& toWorld = GetTransform().Matrix();
    for (size_t i = 0; i < aliveCount; ++i) {
        const Motion& motion = motions[i];
        Particle& particle = drawn[i];
        // The share of its life that has passed, which lets one curve serve any lifetime: 0.5
        // seconds of 2 gives 0.25.
        const float age = motion.age / motion.lifetime;
        // Local positions pass through the present matrix each frame, which makes them follow the
        // system. The matrix doesn't touch the size.
        particle.position = local ? Vec3(toWorld * Vec4(motion.position, 1)) : motion.position;
        particle.rotation = motion.rotation;
        particle.size = motion.size * sizeOverLifetime.Evaluate(age);
        particle.color = motion.color * colorOverLifetime.Evaluate(age);
    }
}

}  // namespace engine
