/*
 * Turns 64-bit outputs into floats, ranges and points. Each draw advances the stream's one state,
 * so an extra or reordered draw changes the results that follow.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

// A type of its own, because `LaunchState` keeps one object per type and `RandomStream` is already
// the game's.
struct CosmeticStream : RandomStream {};

}  // namespace

uint64_t RandomStream::Bits() {
    // SplitMix64.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr float Largest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly: 0 gives 0 and 16777215 gives exactly 1.
    return static_cast<float>(Bits() >> 40) / Largest;
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as the span of two ints can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& CosmeticRandom() {
    return LaunchState<CosmeticStream>();
}

void SeedRandom(uint64_t seed) {
    RandomStream seeds(seed);
    Random() = RandomStream(seeds.Bits());
    CosmeticRandom() = RandomStream(seeds.Bits());
}

}  // namespace engine
