/*
 * Tests control over running tweens by handle, by target, by object tree and for all at once. Most
 * tests count completions, which tells a tween that completed from one that was killed, paused or
 * still runs. Others let callbacks kill or make tweens while the tweens are being updated, or
 * throw from them, or destroy the target midway, and check that the remaining tweens carry on as
 * they should.
 */
#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

class TweenControlTest : public TweenTest {
protected:
    // The counter is captured by reference and has to outlive the tween. The parameter hides the
    // member of the same name, which callers pass in.
    Tween Count(int& completions, float duration = 0.5f) {
        return Tween::Value(
                   0.f, 1.f, duration, [](float) {}, *object)
            .OnComplete([&completions] { ++completions; });
    }

    int completions = 0;
};

TEST_F(TweenControlTest, PausingAllTouchesOnlyTheTweensThatExistAndNotThoseThatIgnoreIt) {
    const Tween before = Count(completions);
    const Tween screen = Count(completions).SetIgnorePauseAll();
    // Pausing all is a single act on the tweens of that moment, not a lasting state, so one made
    // afterwards runs. Half a second later two have completed, and the paused one follows only
    // after ResumeAll.
    Tweens::PauseAll();
    const Tween after = Count(completions);
    EXPECT_FALSE(before.IsPlaying());
    EXPECT_TRUE(screen.IsPlaying());
    EXPECT_TRUE(after.IsPlaying());

    Advance(0.5f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(before.IsActive());

    Tweens::ResumeAll();
    Advance(0.5f);
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenControlTest, KillingSkipsTheCompletionUnlessAsked) {
    const Tween handle = Count(completions);
    Count(completions, 1);
    Count(completions, 1);
    Tween::Move(Object::Create("Other")->GetTransform(), Vec3(1), 1).OnComplete([this] { completions += 10; });

    handle.Kill();
    // With true, the two tweens left on the object complete as they are killed, while the one
    // killed by its handle adds nothing. The tween on the other object would add 10, so a total of
    // 2 shows that neither this call nor KillAll completed it.
    Tweens::Kill(*object, true);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);

    Tweens::KillAll();
    Advance(1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenControlTest, CompletingJumpsToTheEndBeforeTheDelayIsOver) {
    transform.SetPosition({1, 0, 0});
    const Tween move = Tween::Move(transform, {3, 0, 0}, 1).SetDelay(2).OnComplete([this] { ++completions; });
    RunFrames();

    // Only a frame has passed of a delay of 2 s. Completing skips the rest of the delay as well as
    // the move.
    move.Complete();

    EXPECT_EQ(transform.Position(), Vec3(3, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenControlTest, PausingByHandleOrTargetHoldsTheValue) {
    float value = 0;
    const Tween tween = Tween::Value(
                            0.f, 1.f, 1, [&](float v) { value = v; }, *object)
                            .SetEase(Ease::Linear);
    Advance(0.25f);
    tween.Pause();
    Advance(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);

    // A tween paused by its handle can be resumed through its target. The half second spent paused
    // adds nothing, so another 0.25 s brings the value to 0.5.
    Tweens::Resume(*object);
    Advance(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);

    Tweens::Pause(*object);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenControlTest, CallbacksMayMakeAndKillTweensTheirOwnIncluded) {
    Tween self;
    int updates = 0;
    // The callback looks up self when it runs, in a later frame, by which time the assignment has
    // been made. Killed in its second update, the tween gets no third.
    self = Tween::Value(
               0.f, 1.f, 1, [](float) {}, *object)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               });
    // This OnComplete takes the place of the one that Count set, or the total would be 2. The
    // tween made inside ends about 0.6 s in, well within the second.
    Count(completions, 0.1f).OnComplete([this] {
        Tweens::KillAll();
        Count(completions);
    });

    Advance(1);

    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 1);  // the one made inside the callback
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenControlTest, AnExceptionInACallbackEndsOnlyThatCallback) {
    Count(completions).OnUpdate([] { throw std::runtime_error("update failed"); });
    Count(completions).OnStart([] { throw std::runtime_error("start failed"); });

    Advance(0.5f);

    EXPECT_EQ(completions, 2);
    const std::vector<std::string> logged = TakeLog(LogLevel::Exception);
    // Half a second is 30 frames, and the update callback throws in each of them without stopping
    // its tween. The start callback runs, and throws, once.
    EXPECT_EQ(std::ranges::count(logged, "update failed"), 30);
    EXPECT_EQ(std::ranges::count(logged, "start failed"), 1);
}

TEST_F(TweenControlTest, AFailingSetterEndsItsTweenAlone) {
    Tween::Value(
        0.f, 1.f, 1,
        [](float value) {
            // The setter accepts 0 and throws at the first value above it. One logged exception
            // shows that the tween ended there and did not try again in the next frame.
            if (value > 0) throw std::runtime_error("no target");
        },
        *object);
    Count(completions);

    Advance(0.5f);

    EXPECT_EQ(completions, 1);
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::ElementsAre("no target"));
}

TEST_F(TweenControlTest, ATweenEndsWithoutCompletingWhenItsTargetDies) {
    Tween::Move(transform, {1, 0, 0}, 1).OnComplete([this] { ++completions; });
    // A paused tween has to notice the death of its target as well, or it would stay in the active
    // count.
    Count(completions, 1).Pause();
    Advance(0.5f);

    object->Destroy();
    RunFrames();
    Tweens::CompleteAll();  // before the tweens notice in the next frame
    Advance(1);

    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenControlTest, KillingTheTweensOfATreeReachesItsComponentsAndDescendantsAlone) {
    // The tweens below are aimed at a descendant's transform, at the root object and at the root's
    // own transform, so the kill has to cover all three kinds of target.
    const Ref<Object> root = Spawn(R"({"children": [{"name": "Child", "children": [{"name": "Grandchild"}]}]})");
    Transform& grandchild = *root->GetTransform().Find("Grandchild");
    Tween::Scale(grandchild, 2, 1).OnComplete([this] { ++completions; });
    Tween::Value(
        0.f, 1.f, 1, [](float) {}, *root);
    Tween::DelayedCall(
        1, [this] { ++completions; }, root->GetTransform());
    const Tween outside = Count(completions, 1);

    Tweens::KillTweensOf(*root);
    Advance(1);

    // Only the tween outside the tree completes. The grandchild's scale is still 1, so its tween
    // was dropped without jumping to its end.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(outside.IsActive());
    EXPECT_EQ(grandchild.LocalScale(), Vec3(1));
}

TEST_F(TweenControlTest, ADelayedCallCallsBackOnceItsTimeHasPassed) {
    Tween::DelayedCall(
        0.5f, [this] { ++completions; }, *object);
    // Stops just short of the delay; the next 0.05 s reaches it, and the call comes once.
    Advance(0.45f);
    EXPECT_EQ(completions, 0);
    Advance(0.05f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
