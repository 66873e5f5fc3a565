#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/particles/emission_shape.h"
#include "engine/particles/gradient.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_ranges.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// Where the particles live once they are born: moving with the system, or left behind where they were emitted.
enum class ParticleSpace { Local, World };

/// Particles emitted by this many bursting out at once.
struct ParticleBurst {
    float time = 0;  ///< Seconds into each cycle.
    int count = 10;

    void Fields(FieldList& fields);
};

/// A cosmetic effect: particles born from a shape, flying and fading for their lifetime. It is simulated at the
/// particle stage of the frame in game time, on the cosmetic random stream, and draws no memory while it runs. A
/// system that is not playing and has no particles left costs nothing.
class ParticleSystem final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Starts a new cycle of emission, keeping the particles alive, and plays the `SoundSource` beside it, if any.
    void Play();
    /// Ends the emission; the particles alive live out their lifetime.
    void Stop();
    /// Removes every particle at once.
    void Clear();

    /// Emitting: it has been played, not stopped, and is looping or within its duration.
    bool IsPlaying() const { return emitting; }
    /// Playing or with particles left.
    bool IsAlive() const { return emitting || aliveCount > 0; }
    int AliveCount() const { return static_cast<int>(aliveCount); }
    int Capacity() const { return capacity; }
    /// The live particles as of the last simulation, in world space, for drawing.
    std::span<const Particle> Particles() const { return {drawn.data(), aliveCount}; }
    /// What the particles are drawn with: its colour multiplies theirs, and its blend mode says how they mix with the
    /// scene. Without one they are alpha-blended.
    Ref<engine::Material> GetMaterial() const { return material; }
    void SetMaterial(Ref<engine::Material> value) { material = value; }

    /// One frame's work: seconds of game time.
    void Simulate(float seconds);

private:
    struct Motion {
        Vec3 position;  ///< In the simulation space.
        Vec3 velocity;  ///< Metres a second, in the simulation space.
        float age;
        float lifetime;
        float size;
        float rotation;
        Color color;
    };

    static constexpr int MostCyclesAFrame = 4;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Age(float seconds);
    void EmitDue(float seconds);
    void EmitBurstsWithin(float start, float end);
    void Emit(int count);
    void Draw();

    float duration = 1;  ///< Seconds of one cycle of emission.
    bool looping = true;
    bool playOnEnable = true;
    int capacity = 100;  ///< Particles at most; emission beyond it is dropped.
    float rate = 10;     ///< Particles a second over the cycle.
    std::vector<ParticleBurst> bursts;
    FloatRange lifetime = 1;  ///< Seconds.
    FloatRange speed = 1;     ///< Metres a second along the shape's direction.
    FloatRange size = 0.1f;   ///< Metres.
    FloatRange rotation = 0;  ///< Degrees.
    ColorRange color;
    float gravity = 0;  ///< In multiples of 9.81 m/s², downward in world space.
    EmissionShape shape;
    Curve sizeOverLifetime = Curve::Constant(1);  ///< Multiplies the size, over the age from 0 to 1.
    Gradient colorOverLifetime;                   ///< Multiplies the colour, over the age from 0 to 1.
    ParticleSpace space = ParticleSpace::Local;
    Ref<engine::Material> material;

    std::vector<Motion> motions;
    std::vector<Particle> drawn;
    size_t aliveCount = 0;
    float cycleTime = 0;  ///< Seconds into the present cycle.
    float owed = 0;       ///< Particles that the rate owes, below 1.
    bool emitting = false;
};

/// The particle systems that may have particles to draw. Some may have gone since the last frame.
const std::vector<Ref<ParticleSystem>>& LiveParticleSystems();

}  // namespace engine
