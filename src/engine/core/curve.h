#pragma once

#include <vector>

namespace engine {

/// A keyframed function of one variable: cubic between its keys and level beyond them. Without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
