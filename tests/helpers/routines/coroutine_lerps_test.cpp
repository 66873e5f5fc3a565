/*
 * Checks the routines that interpolate a value over time and pass it to a callback. The form
 * without a flag starts at once; the form with a flag makes a chain head, which runs if the flag
 * is true. The tests collect the delivered values and compare them at steps whose times are exact.
 */
#include "helpers/routines/coroutine_template.h"
#include "support/engine_test.h"

namespace Varnel::Helpers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Frames of a sixteenth of a second add up without rounding, and are below the longest frame.
constexpr float Step = 0.0625f;

class CoroutineLerpsTest : public EngineTest {
protected:
    engine::Component& host = engine::Object::Create("Host")->GetTransform();
    std::vector<float> values;
};

TEST_F(CoroutineLerpsTest, TheStartedFormDeliversItsFirstValueInsideTheCall) {
    CoroutineTemplate::LerpCoroutine(host, 1, 10.f, 20.f, [&](float v) { values.push_back(v); });
    EXPECT_THAT(values, ElementsAre(10.f));

    RunFrames(16, Step);
    // One value comes from the call and one from each of the 16 frames. The value at index 4 is a
    // quarter of the way: 10 + 10 * 4 / 16 = 12.5.
    ASSERT_EQ(values.size(), 17u);
    EXPECT_FLOAT_EQ(values[4], 12.5f);
    EXPECT_FLOAT_EQ(values[8], 15);
    EXPECT_EQ(values.back(), 20);
}

TEST_F(CoroutineLerpsTest, TheChainFormWaitsForTheChainAndThenGoesOnFromWhereTheLinkWasStopped) {
    // The curve in the settings bends the progress; the length stays 0.5 s, which is 8 frames.
    const auto head = CoroutineTemplate::LerpCoroutine(
        host, true, 0.5f, 1.f, 0.f, [&](float v) { values.push_back(v); }, {},
        std::make_shared<CoroutineTemplate::Settings>(false, 0, false, false, 0, CoroutineTemplate::EaseInOutCurve()));
    std::vector<float> second;
    // This form starts itself, so its first value arrives before Then can hold it back. The chain
    // later resumes the same routine and does not send that value twice.
    head->Then(CoroutineTemplate::LerpCoroutine(host, 0.5f, 0.f, 1.f, [&](float v) { second.push_back(v); }));
    EXPECT_THAT(values, ElementsAre(1.f));
    EXPECT_THAT(second, ElementsAre(0.f)) << "the started form has run its first step before Then stops it";

    RunFrames(8, Step);
    ASSERT_EQ(values.size(), 9u);
    // Two frames of eight are a progress of 0.25, which the curve turns into 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625. Going from 1 to 0 that leaves 0.84375, where a straight line would give
    // 0.75.
    EXPECT_NEAR(values[2], 0.84375f, 1e-5f) << "eased in and out";
    EXPECT_FLOAT_EQ(values[4], 0.5f);
    EXPECT_EQ(values.back(), 0);
    // The first link has delivered its last value, but the second has not yet moved on.
    EXPECT_THAT(second, ElementsAre(0.f));

    // The second link needs 8 frames; the rest leaves room for the hand-over between links.
    RunFrames(24, Step);
    ASSERT_EQ(second.size(), 9u) << "one value a frame after the first";
    // One frame of eight gives 0.125, so the time spent waiting for the first link does not count
    // towards the second.
    EXPECT_FLOAT_EQ(second[1], 0.125f);
    EXPECT_EQ(second.back(), 1);
}

TEST_F(CoroutineLerpsTest, EachValueTypeIsInterpolatedAndAHeadWithoutTheFlagNeverRuns) {
    engine::Color color;
    engine::Vec2 point;
    engine::Vec3 place{0};
    engine::Quat turn;
    // Progress runs from 0 to 1, so -1 would show that the callback was never called.
    float factor = -1;
    CoroutineTemplate::LerpCoroutine(host, 0.5f, [&](float k) { factor = k; });
    CoroutineTemplate::LerpCoroutine(host, 0.5f, engine::Color::Black(), engine::Color::White(),
                                     [&](engine::Color c) { color = c; });
    CoroutineTemplate::LerpCoroutine(host, 0.5f, engine::Vec2(0), engine::Vec2(2, 4),
                                     [&](engine::Vec2 v) { point = v; });
    CoroutineTemplate::LerpCoroutine(host, 0.5f, engine::Vec3(0), engine::Vec3(0, 0, 8),
                                     [&](engine::Vec3 v) { place = v; });
    CoroutineTemplate::LerpCoroutine(host, 0.5f, engine::NoRotation, engine::AngleAxis(90, engine::Up),
                                     [&](engine::Quat q) { turn = q; });
    // These two pass false and are never started, so the shared list must stay empty.
    CoroutineTemplate::LerpCoroutine(host, false, 0.5f, 0.f, 1.f, [&](float v) { values.push_back(v); });
    CoroutineTemplate::LerpCoroutine(host, false, 0.5f, [&](float v) { values.push_back(v); });
    // Four frames make 0.25 s, half of the duration, so each value should stand midway.
    RunFrames(4, Step);

    EXPECT_FLOAT_EQ(factor, 0.5f);
    // Black and white are both opaque, so alpha stays at 1 while the other parts meet at 0.5.
    EXPECT_EQ(color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(point, engine::Vec2(1, 2));
    EXPECT_THAT(place, IsNear(engine::Vec3(0, 0, 4)));
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45, 1e-3f);
    EXPECT_THAT(values, IsEmpty());
}

}  // namespace
}  // namespace Varnel::Helpers
