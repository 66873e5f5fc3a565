#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {

class ContentValue;

/// A number drawn anew for each particle, both ends included. Content writes one number or [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float Draw(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
    void Read(const ContentValue& from);
};

/// A colour drawn anew for each particle between two, channel by channel. Content writes one colour or two in a list.
struct ColorRange {
    Color min;
    Color max;

    ColorRange() = default;
    ColorRange(Color color) : min(color), max(color) {}
    ColorRange(Color min, Color max) : min(min), max(max) {}

    Color Draw(RandomStream& random) const { return min == max ? min : Lerp(min, max, random.Value()); }
    void Read(const ContentValue& from);
};

}  // namespace engine
