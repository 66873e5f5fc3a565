#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class ContentValue;

/// Colours at times, joined by straight lines and level beyond the ends. Without keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    /// The keys must be in order of time.
    explicit Gradient(std::vector<Key> keys) : keys(std::move(keys)) {}

    Color Evaluate(float time) const;
    /// A list of [time, colour].
    void Read(const ContentValue& from);

private:
    std::vector<Key> keys;
};

}  // namespace engine
