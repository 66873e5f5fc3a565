/*
 * Pins down the driver that turns a duration into a run of values from 0 to 1, frame by frame,
 * together with the settings that delay, mirror, repeat or bend it. Run starts a pass on a host
 * object; its callbacks fill samples and ends with frame numbers, which the tests compare after
 * advancing the clock. Both lists and the frame number carry on through a test, so loops clear the
 * lists and count from a noted first frame. The last tests cover the typed front end, which blends
 * between two values along a curve, and the stock curves.
 */
#include "helpers/routines/coroutine_template.h"

#include "helpers/routines/coroutine_item.h"
#include "support/engine_test.h"

namespace Varnel::Helpers {
namespace {

using engine::Clock;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::Pointwise;
using Settings = CoroutineTemplate::Settings;

// A pass of one second takes 20 such frames. The step has no exact binary form, so values between
// the ends are compared with a tolerance.
constexpr float TwentyFps = 0.05f;

/// A value that the driver handed on, and the frame it came in.
struct Sample {
    int64_t frame;
    float value;
};

class CoroutineTemplateTest : public EngineTest {
protected:
    /// Starts the driver on a fresh host; it records what it delivers and when the pass ends.
    std::shared_ptr<CoroutineItem> Run(float time, std::shared_ptr<Settings> settings = {}) {
        // The frame number is read when the value arrives, not when the pass is started.
        const auto record = [this](float value) { samples.push_back({Clock::FrameNumber(), value}); };
        const auto end = [this] { ends.push_back(Clock::FrameNumber()); };
        // The settings stay shared with the caller, who can change them while the pass runs. An
        // empty pointer gives one plain pass.
        return CoroutineItem::Create(host, CoroutineTemplate::BaseCor(time, record, end, std::move(settings)));
    }

    std::vector<float> Values() const {
        std::vector<float> values;
        for (const Sample& sample : samples) values.push_back(sample.value);
        return values;
    }

    // Compares exactly, which suits 0 and 1 because the driver delivers its ends without rounding
    // error; a value in between could be missed.
    std::vector<int64_t> FramesOf(float value) const {
        std::vector<int64_t> frames;
        for (const Sample& sample : samples) {
            if (sample.value == value) frames.push_back(sample.frame);
        }
        return frames;
    }

    engine::Ref<engine::Component> host = engine::Object::Create("Host")->GetTransform();
    std::vector<Sample> samples;
    std::vector<int64_t> ends;
};

TEST_F(CoroutineTemplateTest, APassAtTwentyFramesASecondDeliversOneValuePerFrameAndExactlyOneLast) {
    Run(1);
    // The first value comes inside the starting call, before a frame has run.
    EXPECT_THAT(Values(), ElementsAre(0.f));

    // The value from the start plus 19 frames make 20 samples, the last of them near 0.95.
    RunFrames(19, TwentyFps);
    ASSERT_EQ(samples.size(), 20u);
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].frame, static_cast<int64_t>(i));
        EXPECT_NEAR(samples[i].value, 0.05f * i, 1e-5f);
    }
    EXPECT_TRUE(ends.empty());

    // The twentieth frame brings exactly 1 and, in the same frame, the end call.
    RunFrames(1, TwentyFps);
    EXPECT_EQ(samples.back().value, 1.f);
    EXPECT_THAT(ends, ElementsAre(20));

    RunFrames(5, TwentyFps);
    EXPECT_EQ(samples.size(), 21u);
}

TEST_F(CoroutineTemplateTest, APassOfNoTimeDeliversItsEndValueAtOnceAndWaitsOneFrame) {
    // The rows hold the time, the ping-pong flag and the one value expected. A pass of zero or
    // negative time goes straight to its end, which for ping-pong is the start value 0.
    for (const auto& [time, pingPong, expected] : {std::tuple{0.f, false, 1.f}, {-1.f, false, 1.f}, {0.f, true, 0.f}}) {
        samples.clear();
        ends.clear();
        // The arguments of Settings stand in this order: a value ahead of the delay, the delay in
        // seconds, ping-pong, repeat, the interval between passes, and the curve.
        const auto item = Run(time, std::make_shared<Settings>(false, 0, pingPong));
        EXPECT_THAT(Values(), ElementsAre(expected)) << "time " << time << ", ping-pong " << pingPong;
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_TRUE(item->Coroutine().IsRunning()) << "the interval lasts a frame";

        RunFrames(1);
        EXPECT_FALSE(item->Coroutine().IsRunning());
        EXPECT_EQ(samples.size(), 1u);
    }
}

TEST_F(CoroutineTemplateTest, ADelayHoldsThePassBackWithOrWithoutAValueBeforeIt) {
    for (const bool invokeOnce : {true, false}) {
        samples.clear();
        const auto item = Run(1, std::make_shared<Settings>(invokeOnce, 0.5f));
        const int64_t start = Clock::FrameNumber();

        // Nine frames are 0.45 s, just short of the delay of 0.5 s; the tenth begins the pass.
        // With the flag set, 0 therefore arrives twice, at the call and ten frames later.
        RunFrames(9, TwentyFps);
        EXPECT_EQ(samples.size(), invokeOnce ? 1u : 0u);
        RunFrames(1, TwentyFps);
        EXPECT_THAT(FramesOf(0), invokeOnce ? ElementsAreArray({start, start + 10}) : ElementsAreArray({start + 10}));
        // The pass has most of its second left and would go on adding samples in the next round.
        item->Stop();
    }
}

TEST_F(CoroutineTemplateTest, PingPongDeliversTheTopOnceAndEndsOnTheStart) {
    // The time is that of one direction: 0.2 s is four frames up and four down, which gives nine
    // values because the top is shared.
    Run(0.2f, std::make_shared<Settings>(false, 0, true));
    RunFrames(10, TwentyFps);

    EXPECT_THAT(Values(),
                Pointwise(FloatNear(1e-5f), std::vector<float>{0.f, 0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f}));
    EXPECT_THAT(FramesOf(1), ElementsAre(4));
    EXPECT_THAT(ends, ElementsAre(8));
}

TEST_F(CoroutineTemplateTest, RepeatingWaitsTheIntervalAfterEachPassAndNeverEnds) {
    // A pass of two frames ends in frame 2; the next begins after the interval, one frame at least.
    for (const auto& [interval, starts] :
         {std::pair{0.f, std::vector<int64_t>{0, 3, 6, 9}}, {0.1f, std::vector<int64_t>{0, 4, 8, 12}}}) {
        samples.clear();
        ends.clear();
        const int64_t first = Clock::FrameNumber();
        const auto item = Run(0.1f, std::make_shared<Settings>(false, 0, false, true, interval));
        // Stops in the frame where the fourth pass delivers its first value, so three passes have
        // ended by then.
        RunFrames(static_cast<int>(starts.back()), TwentyFps);

        std::vector<int64_t> expected;
        // The second round does not begin at frame 0, so its starts are shifted by the frame noted
        // above.
        for (const int64_t start : starts) expected.push_back(first + start);
        EXPECT_THAT(FramesOf(0), ElementsAreArray(expected)) << "interval " << interval;
        EXPECT_EQ(ends.size(), starts.size() - 1);
        EXPECT_TRUE(item->Coroutine().IsRunning());
        item->Stop();
    }
}

TEST_F(CoroutineTemplateTest, ASharedRecordIsReadAfreshAtEachStep) {
    const auto settings = std::make_shared<Settings>(false, 0, false, true);
    const auto item = Run(0.1f, settings);
    RunFrames(4, TwentyFps);
    // The first pass ended in frame 2 and repeated. Clearing the flag now lets the pass after it
    // be the last, hence two ends in all.
    settings->repeat = false;
    // This curve gives 7 at whatever progress, so the value shows both that the new curve is used
    // and that the result is not held to 0..1.
    settings->curve = engine::Curve::Constant(7);
    RunFrames(6, TwentyFps);

    EXPECT_EQ(samples.back().value, 7.f);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_FALSE(item->Coroutine().IsRunning());
}

TEST_F(CoroutineTemplateTest, TypedValuesFollowAnOvershootingCurvePastTheirEnd) {
    // The curve ends at 1.5 instead of 1, and a time of 0 delivers that end inside the call. No
    // frame is needed before the results are read.
    const auto overshoot = std::make_shared<Settings>(false, 0, false, false, 0, engine::Curve::Linear(0, 0, 1, 1.5f));
    float number = 0;
    engine::Vec3 point{0};
    engine::Color color;
    engine::Quat turn = engine::NoRotation;
    const engine::Quat quarter = engine::AngleAxis(90, engine::Up);
    CoroutineItem::Create(host, CoroutineTemplate::Base(
                                    0, 1.f, 3.f, [&](float v) { number = v; }, {}, overshoot));
    CoroutineItem::Create(
        host, CoroutineTemplate::Base(
                  0, engine::Vec3(0), engine::Vec3(2, 0, 0), [&](engine::Vec3 v) { point = v; }, {}, overshoot));
    CoroutineItem::Create(host, CoroutineTemplate::Base(
                                    0, engine::Color::Black(), engine::Color::White(),
                                    [&](engine::Color v) { color = v; }, {}, overshoot));
    CoroutineItem::Create(host, CoroutineTemplate::Base(
                                    0, engine::NoRotation, quarter, [&](engine::Quat v) { turn = v; }, {}, overshoot));

    // 1 + (3 - 1) * 1.5 = 4; the point below follows in the same way, 2 * 1.5 = 3.
    EXPECT_FLOAT_EQ(number, 4);
    EXPECT_THAT(point, IsNear(engine::Vec3(3, 0, 0)));
    EXPECT_FLOAT_EQ(color.r, 1.5f);
    // Black and white have the same alpha, so overshooting leaves it at 1.
    EXPECT_FLOAT_EQ(color.a, 1);
    EXPECT_GT(turn.y, 0);
    EXPECT_NEAR(glm::length(turn), 1, 1e-5f);
    EXPECT_GT(glm::degrees(glm::angle(turn)), 100.f) << "the turn goes on past a quarter";
}

TEST_F(CoroutineTemplateTest, TheStockCurvesAreALineAndAnEaseInOut) {
    for (const float k : {0.f, 0.25f, 0.5f, 0.8f, 1.f}) {
        EXPECT_FLOAT_EQ(CoroutineTemplate::LinearCurve().Evaluate(k), k);
        // The cubic 3k² - 2k³ is flat at both ends: a quarter of the way in it has reached only
        // 0.15625, and at half time 0.5.
        EXPECT_NEAR(CoroutineTemplate::EaseInOutCurve().Evaluate(k), 3 * k * k - 2 * k * k * k, 1e-6f);
    }
}

}  // namespace
}  // namespace Varnel::Helpers
