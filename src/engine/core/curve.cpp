/*
 * Builds keyframed curves and evaluates them as a cubic between the two keys around a time.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // The two times must differ, since their distance is the divisor.
    const float slope = (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also ends here and never reaches the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The first key later than the time. The checks above ensure that it has a predecessor and
    // that the span is positive, even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float elapsed = time - from.time;
    // A straight line plus each end's departure from it, so that straight segments come out exact.
    const float slope = (next->value - from.value) / span;
    const float k = elapsed / span;
    // Easing from 0 to 1 over one second, at 0.25: the slope is 1, the bend -0.75 + 0.25 = -0.5,
    // and the result 0.25 * (1 - 0.75 * 0.5) = 0.15625.
    const float bend = (from.outSlope - slope) * (1 - k) - (next->inSlope - slope) * k;
    return from.value + elapsed * (slope + (1 - k) * bend);
}

}  // namespace engine
