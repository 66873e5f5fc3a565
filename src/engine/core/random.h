#pragma once

#include <cstdint>

#include "engine/core/launch_state.h"
#include "engine/core/math.h"

namespace engine {

/// A stream of random numbers that is the same on every platform for one seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    /// Within 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t state;
};

/// The stream that decides the game. Draw in separate statements: compilers order a call's arguments differently.
inline RandomStream& Random() {
    return LaunchState<RandomStream>();
}

/// The stream for looks and sounds, kept apart so that changing an effect never changes how a seed plays.
RandomStream& CosmeticRandom();

void SeedRandom(uint64_t seed);

}  // namespace engine
