/*
 * Checks Evaluate, which turns progress from 0 to 1 into an eased value, at both ends of each ease
 * and at single points that tell the curves apart.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseMeetsBothEnds) {
    // The loop covers each ease only while the enumerators run from 0 without gaps and Count stays
    // last.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(i), 0), 0, 1e-6f) << "ease " << i;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(i), 1), 1, 1e-6f) << "ease " << i;
    }
}

TEST(EaseTest, EachFamilyHasItsShape) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    for (const auto& [ease, progress, expected] : {
             // Only this entry names Case, because the list's element type is deduced from it. The
             // expected values can be worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75,
             // and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
             Case{Ease::Linear, 0.3f, 0.3f},
             {Ease::InQuad, 0.5f, 0.25f},
             {Ease::OutQuad, 0.5f, 0.75f},
             {Ease::InOutQuad, 0.25f, 0.125f},
             {Ease::InOutQuad, 0.75f, 0.875f},
             {Ease::InCubic, 0.5f, 0.125f},
             {Ease::OutQuint, 0.5f, 1 - 1 / 32.f},
             {Ease::InOutQuart, 0.5f, 0.5f},
             {Ease::InSine, 0.5f, 1 - std::cos(Pi / 4)},
             {Ease::OutExpo, 0.5f, 1 - 1 / 32.f},
             {Ease::InCirc, 0.6f, 0.2f},
             {Ease::OutCirc, 0.4f, 0.8f},
             {Ease::InBack, 0.5f, -0.0876975f},
             {Ease::OutBack, 0.5f, 1.0876975f},
             {Ease::OutBounce, 1 / 2.75f, 1},
             {Ease::InBounce, 1 - 1 / 2.75f, 0},
             {Ease::OutElastic, 0.15f, 1 + std::exp2(-1.5f)},
         }) {
        EXPECT_NEAR(Evaluate(ease, progress), expected, 1e-5f)
            << "ease " << static_cast<int>(ease) << " at " << progress;
    }
}

}  // namespace
}  // namespace engine
