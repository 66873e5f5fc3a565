#include "screens/tutorial/bernoulli_lemniscate.h"

#include <cmath>

namespace Varnel::UI {

std::vector<engine::Vec2> BernoulliLemniscate::GeneratePoint(engine::Vec3 center, float distanceFromFocusToCenter) {
    constexpr float Sqrt2 = 1.4142135f;
    const float reach = distanceFromFocusToCenter * Sqrt2;
    std::vector<engine::Vec2> points;
    // The parameter is summed step by step in single precision, which decides where the list ends.
    for (float t = 0; t < maxRotateAngle; t += accuracy) {
        const float sine = std::sin(t);
        const float cosine = std::cos(t);
        const float divisor = sine * sine + 1;
        points.emplace_back(center.x + reach * cosine / divisor, center.y + reach * sine * cosine / divisor);
    }
    return points;
}

}  // namespace Varnel::UI
