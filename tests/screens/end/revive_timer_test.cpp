/*
 * Checks the revive countdown's number and fill through a full run, a restart and a stop.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/end/revive_timer_ui.h"
#include "support/engine_test.h"

namespace {

/// The shipped countdown, three seconds long.
class ReviveTimerTest : public EngineTest {
protected:
    ReviveTimerTest() {
        timer = Spawn(R"({"template": "templates/end/revive_timer.json",
            "components": {"ReviveTimerUI": {"reviveSeconds": 3}}})")
                    ->RequireComponent<Varnel::UI::ReviveTimerUI>();
    }

    std::string Shown() const {
        return timer->GetTransform().Find("Seconds")->RequireComponent<engine::Text>()->GetText();
    }
    float Fill() const { return timer->GetTransform().Find("Fill")->RequireComponent<engine::Image>()->FillAmount(); }

    engine::Ref<Varnel::UI::ReviveTimerUI> timer;
};

TEST_F(ReviveTimerTest, CountsDownInWholeSecondsHalfASecondLateAndThenStopsWithNothingElse) {
    timer->StartTimer();
    // Sampled just before and after each change.
    const std::vector<std::pair<float, std::string>> samples = {{0, "3"},    {1.45f, "3"}, {0.1f, "2"}, {0.9f, "2"},
                                                                {0.1f, "1"}, {0.9f, "1"},  {0.1f, "0"}};
    // Each wait adds to those before: the samples fall at 0, 1.45, 1.55, 2.45, 2.55, 3.45 and 3.55
    // s, which pins the changes near 1.5, 2.5 and 3.5 s.
    for (const auto& [wait, shown] : samples) {
        Advance(wait);
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FALSE(timer->IsRunning());
    // Two more seconds must not take the number below 0.
    Advance(2);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(ReviveTimerTest, AStartBeginsAgainFromFullAndAStopHoldsTheTime) {
    timer->StartTimer();
    Advance(1.6f);
    EXPECT_EQ(Shown(), "2");

    // Started again while still running: without a reset, the 1.6 s before and after would add up
    // to 3.2 s and show 1.
    timer->StartTimer();
    EXPECT_EQ(Shown(), "3");
    EXPECT_FLOAT_EQ(Fill(), 1);
    Advance(1.6f);
    EXPECT_EQ(Shown(), "2");
    EXPECT_NEAR(Fill(), 0.6f, 0.05f);  // on its way from 2/3 to 1/3

    timer->StopTimer();
    // Longer than what was left, so a timer that still ran would have reached 0.
    Advance(3);
    EXPECT_EQ(Shown(), "2");
    EXPECT_FALSE(timer->IsRunning());
}

}  // namespace
