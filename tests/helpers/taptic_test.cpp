/*
 * Checks the gate in front of the haptic ticks: at most one per half second, and none while
 * switched off. The ticks land in a silent service that keeps a list of what was played.
 */
#include "helpers/taptic.h"

#include "platform/local/silent_haptics.h"
#include "platform/service.h"
#include "support/engine_test.h"

namespace {

using platform::HapticPreset;

class TapticTest : public EngineTest {
protected:
    size_t Played() const { return haptics.played.size(); }

    // The cast is unchecked, so the registered service must be the silent one.
    platform::SilentHaptics& haptics =
        static_cast<platform::SilentHaptics&>(platform::Service<platform::Haptics>::Get());
};

TEST_F(TapticTest, LetsOneTickThroughEveryHalfSecondAfterTheFirstFrame) {
    Taptic::Selection();
    EXPECT_EQ(Played(), 0u) << "game time has not passed 0 yet";

    // Each row: seconds to wait, then a tap, then how many ticks have played in all.
    for (const auto& [wait, expected] : {std::pair{0.1f, 1u}, {0.3f, 1u}, {0.3f, 2u}, {0.4f, 2u}, {0.2f, 3u}}) {
        // The taps fall at 0.1, 0.4, 0.7, 1.1 and 1.3 s. The one at 0.7 plays because 0.6 s have
        // passed since the last tick; the refused tap at 0.4 does not restart the wait.
        Advance(wait);
        Taptic::Success();
        EXPECT_EQ(Played(), expected) << "at " << engine::Clock::Time() << " s";
    }
    EXPECT_EQ(haptics.played.front(), HapticPreset::Success);
}

TEST_F(TapticTest, TapsWhileSwitchedOffLeaveTheGateOpen) {
    Advance(0.1f);
    Taptic::SetTapticOn(false);
    Taptic::Selection();
    Advance(0.1f);
    Taptic::SetTapticOn(true);
    // Just 0.1 s after the tap made while off, so it plays only if that tap did not close the
    // gate.
    Taptic::Default();

    ASSERT_EQ(Played(), 1u);
    EXPECT_EQ(haptics.played.front(), std::nullopt);
    EXPECT_FALSE(Taptic::TapticReady());
}

}  // namespace
