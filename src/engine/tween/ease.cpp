/*
 * Turns linear progress into eased progress with closed formulas. Evaluate splits an ease into a
 * family and a form by its position in the enum; In holds one curve per family, and the other two
 * forms are mirrored from it.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float BackOvershoot = 1.70158f;

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // A parabola whose lowest value, top, lies at middle / d. As n equals d * d, neighbouring
    // pieces meet at 1: at t = 1 / d the first gives 1 and the second 0.25 + 0.75.
    const auto arc = [&](float middle, float top) { return n * (t - middle / d) * (t - middle / d) + top; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// Each family is given as its "in" form; the others follow from it.
float In(Ease family, float t) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return Power(t, 2);
        case Ease::InCubic: return Power(t, 3);
        case Ease::InQuart: return Power(t, 4);
        case Ease::InQuint: return Power(t, 5);
        // The power alone would give 2^-10 at 0, so 0 is returned outright.
        case Ease::InExpo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
        case Ease::InBack: return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
        case Ease::InElastic:
            return t <= 0 || t >= 1 ? t : -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * Pi / 3));
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        default: return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || ease >= Ease::Count) return t;
    // OutQuad is 5: (5 - 1) % 3 gives form 1, and 5 - 1 gives 4, InQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;  // 0 in, 1 out, 2 in-out
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    switch (form) {
        case 0: return In(family, t);
        case 1: return 1 - In(family, 1 - t);
        default: return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
    }
}

}  // namespace engine
