/*
 * Starts routines on a child object and counts their steps in a shared counter, to check when they
 * wait, resume, stop and fail. Starting a routine runs it at once up to its first wait, and frames
 * carry it on from there.
 */
#include "engine/scene/routine_runner.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    Routine Count(int times) {
        // Counts before it waits, so the first step is taken on starting and the end is reached
        // one frame after the last step.
        for (int i = 0; i < times; ++i) {
            ++steps;
            co_await NextFrame();
        }
    }

    template <class Awaited>
    Routine CountAfter(Awaited awaited) {
        co_await awaited;
        ++steps;
    }

    Routine BlinkParent() {
        parent->SetActive(false);
        parent->SetActive(true);
        ++steps;
        co_await NextFrame();
        ++steps;
    }

    static Routine FailLater() {
        co_await NextFrame();
        throw std::runtime_error("late failure");
    }

    int steps = 0;
    // Declared before the host, which is found through it as the members are initialised in order.
    Ref<Object> parent = Spawn(R"({"children": [{"name": "Host"}]})");
    Ref<Component> host = parent->GetTransform().Find("Host");
};

TEST_F(RoutineTest, WaitsFollowTheirOwnClocksAndLastAtLeastAFrame) {
    Clock::SetTimeScale(0.5f);
    host->StartRoutine(CountAfter(Seconds(0)));
    host->StartRoutine(CountAfter(RealSeconds(1)));
    host->StartRoutine(CountAfter(Seconds(1)));

    // Half speed makes one game second last two real ones, or 120 frames, against 60 for the real
    // second. A wait of zero still takes one frame.
    for (const auto& [frames, expected] : {std::pair{0, 0}, {1, 1}, {58, 1}, {1, 2}, {59, 2}, {1, 3}}) {
        RunFrames(frames);
        EXPECT_EQ(steps, expected) << "in frame " << Clock::FrameNumber();
    }
}

TEST_F(RoutineTest, DeactivatingAnAncestorFromWithinEndsItAtItsNextWait) {
    const RoutineHandle handle = host->StartRoutine(BlinkParent());
    RunFrames(3);

    // Switching the parent back on does not save the routine: it runs on to its next wait and ends
    // there.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(LaunchState<RoutineRunner>().RunningCount(), 0u);
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveHost) {
    parent->SetActive(false);
    host->StartRoutine(Count(1));
    parent->SetActive(true);
    RunFrames(2);

    EXPECT_EQ(steps, 0);
}

TEST_F(RoutineTest, AStoppedBodyResumesWhereItWasAlsoInsideACall) {
    const Routine body = CountAfter(Count(3));
    host->StartRoutine(body).Stop();
    RunFrames(5);
    EXPECT_EQ(steps, 1);

    host->StartRoutine(body);
    // Resumes inside the inner routine, past the wait where it stopped, and takes its second step
    // at once. The next frame takes the third, and the one after ends the inner routine and adds
    // the outer step, making 4.
    EXPECT_EQ(steps, 2);
    RunFrames(2);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(body.IsDone());
}

TEST_F(RoutineTest, AFailureReachesTheCallerButNotARoutineThatOnlyWaitsForIt) {
    host->StartRoutine(CountAfter(FailLater()));
    RunFrames(3);
    EXPECT_EQ(steps, 0);

    // Awaits a handle, so the failing routine runs on its own: its failure is logged, and the
    // waiting one goes on to count.
    host->StartRoutine(CountAfter(host->StartRoutine(FailLater())));
    RunFrames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("late failure", "late failure"));
}

}  // namespace
}  // namespace engine
