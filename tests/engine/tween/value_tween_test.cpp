/*
 * Runs tweens through simulated time and checks what they leave on a transform, in a captured
 * variable or behind a getter and setter. The usual course is to start a tween, let Advance move
 * the clock by a number of seconds, and compare the result with the ease worked out by hand. A
 * tween that sets no ease follows out-quad, so the values expected midway depend on whether a test
 * asks for a linear ease or a curve. The later tests turn to the surroundings: time scale, order
 * within the frame, inactive objects, awaiting routines and handles that outlive a launch.
 */
#include "engine/scene/routine.h"
#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

using ValueTweenTest = TweenTest;

/// Notes, in its update, the position that the tweens have left.
class PositionReader final : public Component {
public:
    // Starts at a position that no tween here produces, so a reader that never got its update
    // fails the comparison.
    Vec3 seen{-1};

private:
    void OnUpdate() override { seen = GetTransform().Position(); }
};

static_assert(sizeof(Tween) <= 16, "A handle is a slot, a generation and a pointer at most");

// The write happens only after the routine resumes, so the variable behind the pointer has to live
// until then.
Routine AwaitTween(Tween tween, int64_t* frame) {
    co_await tween;
    *frame = Clock::FrameNumber();
}

TEST_F(ValueTweenTest, AMoveEasesOutQuadByDefaultAndEndsExactlyOnTime) {
    bool completed = false;
    Tween::Move(transform, {4, 0, 0}, 0.5f).OnComplete([&] { completed = true; });

    // Out-quad at half time is 1 - (1 - 0.5)² = 0.75, and 0.75 of 4 is 3.
    Advance(0.25f);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_FALSE(completed);

    Advance(0.25f);
    // Compared exactly, not nearly: the last step has to land on the target itself, without
    // rounding left over from the ease.
    EXPECT_EQ(transform.Position(), Vec3(4, 0, 0));
    EXPECT_TRUE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, TheStartIsReadWhenTheTweenBeginsAfterItsDelay) {
    bool started = false;
    Tween::LocalMove(transform, {2, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    Advance(0.25f);
    transform.SetLocalPosition({1, 0, 0});
    EXPECT_FALSE(started);

    // One second in all is the delay of 0.5 and half of the tween, so x is halfway from 1 to 2. A
    // start read at creation would give 1 instead of 1.5.
    Advance(0.75f);

    EXPECT_TRUE(started);
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vec3(1.5f, 0, 0)));
}

TEST_F(ValueTweenTest, AGivenStartAppliesAtOnceAndStays) {
    Tween::Scale(transform, 1.f, 1).From(0.f).SetEase(Ease::Linear).SetDelay(1);
    EXPECT_EQ(transform.LocalScale(), Vec3(0));

    // Sets a scale that the tween must overwrite. After the delay and half a second it is halfway
    // from the given 0 to 1, while a start read at that moment would give 3.
    transform.SetLocalScale(5);
    Advance(1.5f);

    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(0.5f)));
}

TEST_F(ValueTweenTest, ARelativeMoveAddsToWhereItBegins) {
    Tween::LocalMove(transform, {0, 2, 0}, 1).SetRelative().SetDelay(0.5f);
    Advance(0.25f);
    transform.SetLocalPosition({3, 0, 0});

    // Reaches 1.5 seconds, the delay plus the full duration. The offset is added to the position
    // set during the delay, so x keeps its 3.
    Advance(1.25f);

    EXPECT_EQ(transform.LocalPosition(), Vec3(3, 2, 0));
}

TEST_F(ValueTweenTest, ValuesOfEveryKindReachTheirEnds) {
    int whole = 0;
    Vec2 flat{0};
    Color color = Color::Black();
    Quat turn = NoRotation;
    Tween::Value(
        0, 10, 1, [&](int value) { whole = value; }, *object);
    Tween::Value(
        Vec2(0), Vec2(2, 4), 1, [&](Vec2 value) { flat = value; }, *object);
    Tween::Value(
        Color::Black(), Color::White(), 1, [&](Color value) { color = value; }, *object)
        .SetEase(Ease::Linear);
    Tween::Value(
        NoRotation, AngleAxis(90, Up), 1, [&](Quat value) { turn = value; }, *object)
        .SetEase(Ease::Linear);

    Advance(0.5f);
    EXPECT_EQ(whole, 8);  // out-quad: 7.5 rounds to the even 8
    EXPECT_THAT(color.ToVec4(), IsNear(Vec4(0.5f, 0.5f, 0.5f, 1)));
    // Half of the quarter turn is 45 degrees, which points Forward midway between the X and Z
    // axes.
    EXPECT_THAT(turn * Forward, IsNear(Normalized(Vec3(1, 0, 1))));

    Advance(0.5f);
    EXPECT_EQ(whole, 10);
    EXPECT_EQ(flat, Vec2(2, 4));
    EXPECT_EQ(color, Color::White());
}

TEST_F(ValueTweenTest, AGetterAndSetterTweenOfAnyPropertyEndsWithItsTarget) {
    float alpha = 1;
    const Ref<Object> panel = Object::Create("Panel");
    Tween::To([&] { return alpha; }, [&](float value) { alpha = value; }, 0.f, 1, *panel);
    Advance(0.5f);
    // Out-quad has covered 0.75 of the way from 1 down to 0.
    EXPECT_NEAR(alpha, 0.25f, 1e-4f);

    panel->Destroy();  // at the end of the frame
    RunFrames();
    // Read only after the frame in which the panel goes, because the tween may still take a step
    // in that frame. From then on the setter must not be called again, although half of the
    // duration was left.
    const float last = alpha;
    Advance(0.5f);

    EXPECT_EQ(alpha, last);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, LoopsRestartComeBackOrGoOn) {
    struct Case {
        LoopType type;
        float after;
        float expected;
    };
    // At 1.25 the second pass is a quarter done: Restart gives 0.25, Yoyo runs back to 0.75 and
    // Incremental builds on the first pass to 1.25. After three passes Yoyo rests at 1, since an
    // odd number of passes ends going forward.
    for (const auto& [type, after, expected] : {
             Case{LoopType::Restart, 1.25f, 0.25f},
             {LoopType::Restart, 3, 1},
             {LoopType::Yoyo, 1.25f, 0.75f},
             {LoopType::Yoyo, 2.5f, 0.5f},
             {LoopType::Yoyo, 3, 1},
             {LoopType::Incremental, 1.25f, 1.25f},
             {LoopType::Incremental, 3, 3},
         }) {
        float value = -1;
        Tween::Value(
            0.f, 1.f, 1, [&](float v) { value = v; }, *object)
            .SetEase(Ease::Linear)
            .SetLoops(3, type);
        Advance(after);
        EXPECT_NEAR(value, expected, 1e-4f) << "loop type " << static_cast<int>(type) << " after " << after;
        // Cases that stop before 3 seconds leave a tween running whose callback refers to this
        // iteration's variable, so it has to go before the variable does.
        Tweens::KillAll();
    }
}

TEST_F(ValueTweenTest, AnEndlessTurnGoesOnBeyond360AndCompletesAtTheEndOfItsLoop) {
    transform.SetLocalEulerAngles({0, 0, 30});
    const Tween turning = Tween::LocalRotate(transform, {0, 0, 90}, 1, RotateMode::Beyond360)
                              .SetRelative()
                              .SetEase(Ease::Linear)
                              .SetLoops(EndlessLoops, LoopType::Incremental);
    // Four and a half loops of 90 degrees are 405, on top of the 30 it began with.
    Advance(4.5f);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 30 + 405 - 360, 1e-2f);
    EXPECT_TRUE(turning.IsPlaying());

    // An endless tween has no last loop, so completing it finishes the current one: the fifth, at
    // 5 × 90 = 450 degrees.
    turning.Complete();

    EXPECT_NEAR(transform.LocalEulerAngles().z, 30 + 450 - 360, 1e-2f);
    EXPECT_FALSE(turning.IsActive());
}

TEST_F(ValueTweenTest, ARotationTakesTheShortestWayUnlessToldOtherwise) {
    Transform& other = Object::Create("Other")->GetTransform();
    Tween::Rotate(transform, Vec3(0, 0, 350), 1).SetEase(Ease::Linear);
    Tween::Rotate(other, Vec3(0, 0, -360), 1, RotateMode::Beyond360).SetEase(Ease::Linear);

    Advance(0.5f);

    // The short way to 350 is 10 degrees backwards, so halfway is -5, read as 355. The other turn
    // keeps its full -360 and is at -180, read as 180.
    EXPECT_NEAR(transform.EulerAngles().z, 355, 1e-2f);
    EXPECT_NEAR(other.EulerAngles().z, 180, 1e-2f);
}

TEST_F(ValueTweenTest, ALookAtTurnsTowardThePointSeenWhenItBegins) {
    transform.SetPosition({0, 0, 5});
    Tween::LookAt(transform, {0, 0, -1}, 1);
    Advance(1);
    EXPECT_THAT(transform.Forward(), IsNear(Vec3(0, 0, -1)));
}

TEST_F(ValueTweenTest, BlendableTurnsOnOneTransformAddUp) {
    Tween::BlendableLocalRotateBy(transform, {0, 90, 0}, 1).SetEase(Ease::Linear);
    Tween::BlendableLocalRotateBy(transform, {0, 45, 0}, 0.5f).SetEase(Ease::Linear);
    Advance(0.5f);
    // Both have added 45 degrees by now, and the shorter one is done. The longer one adds its
    // other 45 in the next half second.
    EXPECT_NEAR(transform.LocalEulerAngles().y, 90, 1e-2f);

    Advance(0.5f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 135, 1e-2f);
}

TEST_F(ValueTweenTest, ScaledTimeAndRealTimeEachKeepTheirOwnClock) {
    Clock::SetTimeScale(0.5f);
    const Tween scaled = Tween::MoveY(transform, 1, 1);
    const Tween real = Tween::LocalMoveY(Object::Create("Other")->GetTransform(), 1, 1).SetRealTime();

    // At half scale this is only half a second for the scaled tween, but the whole duration for
    // the one on real time.
    Advance(1);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(real.IsActive());

    Advance(1);
    EXPECT_FALSE(scaled.IsActive());
}

TEST_F(ValueTweenTest, TweensAdvanceAfterTheUpdatesOfTheFrame) {
    const Ref<PositionReader> reader = object->AddComponent<PositionReader>();
    Tween::Move(transform, {1, 0, 0}, 1).SetEase(Ease::Linear);

    RunFrames(2);

    // The reader's second update runs before the second step of the tween, so it sees one frame of
    // movement while the transform already has two.
    EXPECT_THAT(reader->seen, IsNear(Vec3(FrameTime, 0, 0)));
    EXPECT_THAT(transform.Position(), IsNear(Vec3(2 * FrameTime, 0, 0)));
}

TEST_F(ValueTweenTest, TweensRunOnInactiveObjects) {
    object->SetActive(false);
    Tween::Move(transform, {1, 0, 0}, 0.5f);
    Advance(0.5f);
    EXPECT_EQ(transform.Position(), Vec3(1, 0, 0));
}

TEST_F(ValueTweenTest, ACurveCanBeTheEase) {
    float value = 0;
    Tween::Value(
        0.f, 10.f, 1, [&](float v) { value = v; }, *object)
        .SetEase(Curve::Linear(0, 1, 1, 0));
    // The curve falls from 1 to 0, so a quarter of the way in it gives 0.75, and 0.75 of 10 is
    // 7.5.
    Advance(0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
}

TEST_F(ValueTweenTest, ARoutineCanAwaitATween) {
    int64_t frame = -1;
    StartTask(*object, AwaitTween(Tween::Move(transform, {1, 0, 0}, 0.5f), &frame));

    Advance(1);

    EXPECT_EQ(frame, 31);  // completed in frame 30, noticed in the next
}

TEST_F(ValueTweenTest, AHandleFromAnEarlierLaunchIsInert) {
    const Tween old = Tween::Move(transform, {1, 0, 0}, 1);
    Relaunch();
    EXPECT_FALSE(old.IsActive());
    // These calls have no result to check. They must simply do nothing for a tween that went with
    // the earlier launch, just as the default handle below must answer without having a tween.
    old.Kill(true);
    old.Pause();
    EXPECT_FALSE(Tween().IsPlaying());
}

}  // namespace
}  // namespace engine
