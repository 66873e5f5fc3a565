/*
 * Tests sequences, which play tweens and callbacks along one timeline. A test builds a sequence,
 * moves the clock on, and then compares the transform or the recorded events. Children and
 * callbacks write into one shared list, which makes their order relative to each other visible.
 * The later tests end a sequence early: by completing it, by killing it, or through the death of
 * its target.
 */
#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

class SequenceTest : public TweenTest {
protected:
    // Makes a tween whose value is thrown away, as only its start and end are recorded. The name
    // is captured by value because the callbacks run after this call has returned.
    Tween Note(const std::string& name, float duration) {
        return Tween::Value(
                   0.f, 1.f, duration, [](float) {}, *object)
            .OnStart([this, name] { events.push_back(name + " starts"); })
            .OnComplete([this, name] { events.push_back(name + " ends"); });
    }
    Action Mark(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }

    std::vector<std::string> events;
};

TEST_F(SequenceTest, ChildrenPlayInTheirPlacesOnTheLinearTimelineOfTheSequence) {
    Tween sequence = Tween::Sequence(*object);
    // On the timeline, a runs from 0 to 0.5 and b from 0 to 0.25. The interval ends at 0.75, where
    // the callback sits; c is placed there too, but its delay holds it until 1.0, and it ends at
    // 1.25. Insert puts d at 0.25 without regard to what was appended before. The steps below stop
    // at 0.1, 0.3, 0.6, 1.1 and 1.35 seconds.
    sequence.Append(Note("a", 0.5f))
        .Join(Note("b", 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback(Mark("call"))
        .Append(Note("c", 0.25f).SetDelay(0.25f))
        .Insert(0.25f, Note("d", 0.25f))
        .OnComplete(Mark("done"));
    // Building a sequence starts nothing; the first children begin in a frame.
    EXPECT_EQ(events, std::vector<std::string>());

    for (const auto& [seconds, expected] : std::vector<std::pair<float, std::vector<std::string>>>{
             {0.1f, {"a starts", "b starts"}},
             {0.2f, {"b ends", "d starts"}},
             {0.3f, {"a ends", "d ends"}},
             {0.5f, {"call", "c starts"}},
             {0.25f, {"c ends", "done"}},
         }) {
        Advance(seconds);
        EXPECT_EQ(events, expected) << "at frame " << Clock::FrameNumber();
        // Cleared so that each row names only the events of its own step.
        events.clear();
    }
}

TEST_F(SequenceTest, ALaterChildReadsItsStartWhenItBegins) {
    Tween::Sequence(*object)
        .Append(Tween::Move(transform, {2, 0, 0}, 0.5f))
        .Append(Tween::Move(transform, {2, 4, 0}, 0.5f).SetEase(Ease::Linear));

    Advance(0.75f);

    // At 0.75 s the second move is half done, so y is 2. That x is 2 as well shows that it started
    // from where the first move had ended.
    EXPECT_THAT(transform.Position(), IsNear(Vec3(2, 2, 0)));
}

TEST_F(SequenceTest, TheSequenceHasItsOwnEaseOverLinearChildren) {
    Tween::Sequence(*object)
        .Append(Tween::LocalMoveY(transform, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveY(transform, 3, 0.5f).SetEase(Ease::Linear))
        .SetEase(Ease::OutQuad);

    Advance(0.5f);

    // Half the time, three quarters of the timeline: halfway through the second child.
    EXPECT_NEAR(transform.LocalPosition().y, 2, 1e-3f);
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndYoyoLoopsPlayThemBackward) {
    struct Case {
        LoopType type;
        float after;
        float expected;
    };
    for (const auto& [type, after, expected] : {
             // One loop lasts a second: 1 to 2 in 0.25 s, then back to 1 in 0.75 s. Restart at 1.1
             // is 0.1 s into the loop, 1 + 0.1 / 0.25 = 1.4. Yoyo at 1.1 runs backward and stands
             // at 0.9, which is 0.65 s into the second child and so equals Restart at 1.9. At 2.1
             // yoyo runs forward again.
             Case{LoopType::Restart, 1.1f, 1.4f},
             {LoopType::Restart, 1.9f, 2 - 0.65f / 0.75f},
             {LoopType::Yoyo, 1.1f, 2 - 0.65f / 0.75f},
             {LoopType::Yoyo, 1.8f, 1.8f},
             {LoopType::Yoyo, 2.1f, 1.4f},
         }) {
        transform.SetLocalScale(1);
        Tween::Sequence(*object)
            .Append(Tween::Scale(transform, 2, 0.25f).SetEase(Ease::Linear))
            .Append(Tween::Scale(transform, 1, 0.75f).SetEase(Ease::Linear))
            .SetLoops(EndlessLoops, type);
        Advance(after);
        EXPECT_NEAR(transform.LocalScale().x, expected, 1e-3f)
            << "loop type " << static_cast<int>(type) << " after " << after;
        // An endless sequence does not finish by itself and would go on scaling the transform
        // during the next row.
        Tweens::KillAll();
    }
}

TEST_F(SequenceTest, CallbacksLoopWithTheSequence) {
    // The callbacks sit on the very edges of a loop of 0.5 s, where one could easily be skipped or
    // called twice as the loop turns over.
    Tween::Sequence(*object).AppendCallback(Mark("start")).AppendInterval(0.5f).AppendCallback(Mark("end")).SetLoops(2);
    Advance(1);
    EXPECT_THAT(events, testing::ElementsAre("start", "end", "start", "end"));
}

TEST_F(SequenceTest, CompletingASequenceFinishesEveryChildAndCallback) {
    const Tween sequence = Tween::Sequence(*object)
                               .Append(Note("a", 1))
                               .AppendCallback(Mark("call"))
                               .Append(Tween::LocalMoveY(transform, 2, 1))
                               .OnComplete(Mark("done"));
    // Lets a begin, so that completing must not report its start a second time.
    RunFrames();

    Tweens::Complete(*object);

    EXPECT_THAT(events, testing::ElementsAre("a starts", "a ends", "call", "done"));
    // This child had not begun when the sequence was completed, yet it is taken to its end value.
    EXPECT_EQ(transform.LocalPosition().y, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceEndsItsChildrenAndItsTargetEndsIt) {
    const Tween child = Note("a", 1);
    const Tween sequence = Tween::Sequence(*object).Append(child);
    Advance(0.5f);
    EXPECT_TRUE(child.IsActive());
    // The child is active but runs inside the sequence, so only the sequence is counted.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);

    object->Destroy();
    RunFrames(2);

    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(child.IsActive());
    // The missing "a ends" shows that the child was ended without completing.
    EXPECT_THAT(events, testing::ElementsAre("a starts"));
}

TEST_F(SequenceTest, ACallbackMayKillTheSequenceThatCallsIt) {
    Tween sequence = Tween::Sequence(*object);
    // The callback captures the handle by reference, so the handle is declared before the chain
    // and has to outlive the frames. The advance goes well past the place of b, which still must
    // not start.
    sequence.Append(Note("a", 0.25f)).AppendCallback([&] { sequence.Kill(); }).Append(Note("b", 0.25f));

    Advance(1);

    EXPECT_THAT(events, testing::ElementsAre("a starts", "a ends"));
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine
