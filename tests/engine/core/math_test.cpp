/*
 * Checks the engine's plain number helpers one call at a time, without a fixture or a launch.
 * Results that are exact by definition are compared exactly, while rotations go through a
 * tolerance.
 */
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(MathTest, ConversionsToIntegersSaturateAndRoundHalvesToEven) {
    EXPECT_EQ(ToInt(-7.9f), -7);
    EXPECT_EQ(ToInt(1e20f), INT32_MAX);
    EXPECT_EQ(ToInt<int64_t>(-1e30f), INT64_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(MathTest, EulerAnglesComeBackWithin0To360) {
    // Angles outside the range are wrapped by a full turn: -30 comes back as 330 and -90 as 270.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-30, -90, 0}, {330, 270, 0}}, {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, expected] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(expected));
}

TEST(MathTest, LookRotationFacesAnyDirection) {
    for (const Vec3 direction : {Vec3(1, 2, -3), Up, -Up, -Forward}) {
        EXPECT_THAT(LookRotation(direction) * Forward, IsNear(Normalized(direction)));
    }
}

TEST(MathTest, CurvesBendBetweenTheirKeysAndAreLevelBeyondThem) {
    const Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    // A smooth step, 3t² - 2t³, gives 0.1875 - 0.03125 = 0.15625 at t = 0.25, well below the
    // straight line's 0.25.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    EXPECT_EQ(Curve::Linear(0, 0, 1, 1).Evaluate(0.3f), 0.3f);
}

TEST(MathTest, RandomIntegersCoverTheirRangeWithoutItsUpperEnd) {
    RandomStream stream(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(stream.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace engine
