/*
 * Checks the waiting and repeating routines by what they call and at which game time. The
 * callbacks note a text with the time, or push a name into a local list, and the tests compare the
 * whole list, so order counts as well as timing. Repeats differ in when they first act: a counted
 * one with a fixed interval waits first, while one with a range, or without a count, acts at once.
 * The last tests join items with Then, where a link runs after the item before it.
 */
#include "helpers/routines/coroutine_template.h"
#include "support/engine_test.h"

namespace Varnel::Helpers {
namespace {

using engine::Clock;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Frames of a sixteenth of a second add up without rounding, and are below the longest frame.
constexpr float Step = 0.0625f;

class CoroutineTimersTest : public EngineTest {
protected:
    /// Notes what happened and at what game time.
    void Note(std::string what) { notes.emplace_back(std::move(what), Clock::Time()); }
    std::function<void(int)> NoteAction() {
        return [this](int i) { Note("action " + std::to_string(i)); };
    }
    engine::Action NoteEnd() {
        return [this] { Note("end"); };
    }

    engine::Component& host = engine::Object::Create("Host")->GetTransform();
    // The times are compared for exact equality, which holds because 16 steps of 0.0625 s add up
    // to exactly 1.
    std::vector<std::pair<std::string, double>> notes;
};

TEST_F(CoroutineTimersTest, ACountedRepeatWithAFixedIntervalWaitsFirstAndEndsWithTheLastAction) {
    // The 80 frames below are 5 s, two more than needed, so a fourth action or a second end would
    // show up in the notes.
    CoroutineTemplate::RepeatCoroutine(host, 3, 1.f, NoteAction(), NoteEnd());
    RunFrames(80, Step);

    EXPECT_THAT(notes,
                ElementsAre(Pair("action 0", 1.0), Pair("action 1", 2.0), Pair("action 2", 3.0), Pair("end", 3.0)));
}

TEST_F(CoroutineTimersTest, ACountedRepeatWithARangeActsFirstAndEndsOneWaitAfterTheLastAction) {
    // A range with equal bounds makes the random wait predictable: always 1 s.
    CoroutineTemplate::RepeatCoroutine(host, 3, engine::Vec2(1, 1), NoteAction(), NoteEnd());
    RunFrames(80, Step);

    EXPECT_THAT(notes,
                ElementsAre(Pair("action 0", 0.0), Pair("action 1", 1.0), Pair("action 2", 2.0), Pair("end", 3.0)));
}

TEST_F(CoroutineTimersTest, RandomIntervalsAreDrawnAfreshWithinTheRange) {
    std::vector<double> times;
    CoroutineTemplate::RepeatCoroutine(host, engine::Vec2(0.25f, 1), [&](int) { times.push_back(Clock::Time()); });
    // About 15.6 s. Even if the longest waits were drawn throughout, more than ten actions fit in.
    RunFrames(1000, 1.f / 64);

    ASSERT_GT(times.size(), 10u);
    std::set<double> gaps;
    for (size_t i = 1; i < times.size(); ++i) {
        const double gap = times[i] - times[i - 1];
        // A wait ends on a frame, so a gap can be longer than the drawn interval by up to one
        // frame of 1/64 s.
        EXPECT_THAT(gap, testing::AllOf(testing::Ge(0.25), testing::Le(1.0 + 1.0 / 64)));
        gaps.insert(gap);
    }
    // The set merges equal gaps; an interval drawn just once for the whole repeat would leave far
    // fewer distinct ones.
    EXPECT_GT(gaps.size(), 3u);
}

TEST_F(CoroutineTimersTest, ARepeatOfNoCountEndsAtOnceAndAnEndlessOneRunsUntilStopped) {
    // A count of zero or below calls the end inside the starting call and no action, so the notes
    // are read before a frame has run.
    CoroutineTemplate::RepeatCoroutine(host, 0, 1.f, NoteAction(), NoteEnd());
    CoroutineTemplate::RepeatCoroutine(host, -2, engine::Vec2(1, 2), NoteAction(), NoteEnd());
    EXPECT_THAT(notes, ElementsAre(Pair("end", 0.0), Pair("end", 0.0)));
    notes.clear();

    const auto endless = CoroutineTemplate::RepeatCoroutine(host, 0.5f, NoteAction());
    RunFrames(18, Step);
    endless->Stop();
    // Two more seconds, in which a repeat still running would have acted again.
    RunFrames(32, Step);

    EXPECT_THAT(notes, ElementsAre(Pair("action 0", 0.0), Pair("action 1", 0.5), Pair("action 2", 1.0)));
}

TEST_F(CoroutineTimersTest, AnUnscaledWaitRunsWhileGameTimeStandsStillAndAScaledOneDoesNot) {
    // From here on frames advance real time alone, and game time stays at 0 to the end of the
    // test.
    Clock::SetTimeScale(0);
    std::vector<std::string> done;
    CoroutineTemplate::WaitAndDoCoroutineUnscaled(host, 0.5f, [&] { done.push_back("half a second"); });
    CoroutineTemplate::WaitAndDoCoroutineUnscaled(host, 0, [&] { done.push_back("zero"); });
    CoroutineTemplate::WaitAndDoCoroutineUnscaled(host, -1, [&] { done.push_back("negative"); });
    CoroutineTemplate::WaitAndDoCoroutine(host, 0.1f, [&] { done.push_back("scaled"); });
    EXPECT_THAT(done, IsEmpty());

    // Waits of zero and below are raised to 0.001 s, so it takes two frames of 0.0005 s to finish
    // them.
    RunFrames(1, 0.0005f);
    EXPECT_THAT(done, IsEmpty()) << "the shortest wait is a thousandth of a second";
    RunFrames(1, 0.0005f);
    EXPECT_THAT(done, ElementsAre("zero", "negative"));
    // Together with the 0.001 s already run this is 0.501 s, just past the wait of half a second.
    RunFrames(5, 0.1f);
    EXPECT_THAT(done, ElementsAre("zero", "negative", "half a second"));
    EXPECT_EQ(Clock::Time(), 0);
}

TEST_F(CoroutineTimersTest, AWaitOrANextFrameActsOnceItIsOverAndALeftOutFlagTakesTheStartedForm) {
    std::vector<std::string> done;
    const std::shared_ptr<CoroutineItem> started =
        CoroutineTemplate::WaitAndDoCoroutine(host, 0.25f, [&] { done.push_back("wait"); });
    const std::shared_ptr<CoroutineItem> nextFrame =
        CoroutineTemplate::DoAfterNextFrameCoroutine(host, [&] { done.push_back("next frame"); });
    EXPECT_TRUE(started->Coroutine().IsRunning());
    EXPECT_TRUE(nextFrame->Coroutine().IsRunning());

    // Two steps are 0.125 s, half of the wait; the next two complete its 0.25 s.
    RunFrames(2, Step);
    EXPECT_THAT(done, ElementsAre("next frame"));
    RunFrames(2, Step);
    EXPECT_THAT(done, ElementsAre("next frame", "wait"));
}

TEST_F(CoroutineTimersTest, AChainHeadWithoutTheFlagRunsNothingUntilItIsStarted) {
    std::vector<std::string> done;
    // The false at the end leaves the item unstarted. The links below carry the flag too, or they
    // would begin by themselves.
    const auto head = CoroutineTemplate::WaitAndDoCoroutine(
        host, 0.25f, [&] { done.push_back("head"); }, false);
    head->Then(CoroutineTemplate::DoAfterNextFrameCoroutine(
                   host, [&] { done.push_back("then"); }, false))
        ->Then(CoroutineTemplate::RepeatCoroutine(host, false, 1, 0.f, NoteAction()));
    // At 1.25 s this is five times the head's wait, so a head that had started would have acted.
    RunFrames(20, Step);
    EXPECT_THAT(done, IsEmpty());
    EXPECT_THAT(notes, IsEmpty());

    head->Start();
    RunFrames(20, Step);
    EXPECT_THAT(done, ElementsAre("head", "then"));
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(CoroutineTimersTest, AChainHeadWithTheFlagRunsItsLinksInTurnAndAStartedLinkKeepsItsPlace) {
    CoroutineTemplate::DoAfterNextFrameCoroutine(
        host, [&] { Note("first"); }, true)
        ->Then(CoroutineTemplate::WaitAndDoCoroutine(host, 0.5f, [&] { Note("second"); }));
    // One second is enough for a wait begun anew as well; that one would note its action at 0.5625
    // s instead of 0.125 s.
    RunFrames(16, Step);

    // The second link was stopped inside its wait, and going on from there acts in the frame after the first link.
    EXPECT_THAT(notes, ElementsAre(Pair("first", Step), Pair("second", 2 * Step)));
}

}  // namespace
}  // namespace Varnel::Helpers
