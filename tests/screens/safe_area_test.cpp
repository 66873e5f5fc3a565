/*
 * Tests the banner strip and the anchors computed from it by writing made-up screens into the
 * global application state. The anchors are static and outlast a refresh that is refused, so the
 * order of the screens in the second test matters.
 */
#include "screens/kit/safe_area.h"

#include "support/engine_test.h"

namespace {

using Varnel::Helpers::SafeArea;

class SafeAreaTest : public EngineTest {
protected:
    void SetScreen(int width, int height, float dpi, engine::Rect safeArea) {
        engine::App().screen = {.width = width, .height = height, .dpi = dpi, .safeArea = safeArea};
    }
    // Without a cut-out the safe area is the whole screen.
    void SetScreen(int width, int height, float dpi) {
        SetScreen(width, height, dpi, {0, 0, float(width), float(height)});
    }
};

TEST_F(SafeAreaTest, TheBannerStripFollowsHeightAndDensity) {
    struct Row {
        int width, height;
        float dpi;
        int strip;
    };
    // Densities round halves to even: 400 dpi is 2.5 and counts as 2. The thresholds are inclusive.
    for (const Row& row : {Row{1080, 2400, 420, 216},
                           {720, 1280, 320, 128},
                           {1080, 1920, 400, 192},
                           {720, 1440, 320, 128},
                           {720, 1441, 320, 144},
                           {540, 960, 0, 0},
                           {360, 400, 160, 32}}) {
        // At 320 dpi one pixel decides: a height of 1440 still gives 128, 1441 gives 144. A
        // density of 0 gives no strip.
        SetScreen(row.width, row.height, row.dpi);
        EXPECT_EQ(SafeArea::CalculateBannerHeight(), row.strip) << row.width << "x" << row.height << " at " << row.dpi;
    }
}

TEST_F(SafeAreaTest, AnchorsLeaveTheStripFreeAndIgnoreImpossibleScreens) {
    // Comes first because a refused refresh keeps the old anchors: after a valid screen the
    // maximum would read (1, 1), not 0.
    SetScreen(0, 0, 0);
    SafeArea::Refresh();
    EXPECT_EQ(SafeArea::AnchorMax(), engine::Vec2(0)) << "a screen without size computes nothing";

    SetScreen(1080, 2400, 420);
    SafeArea::Refresh();
    EXPECT_THAT(SafeArea::AnchorMin(), IsNear(engine::Vec2(0, 216.f / 2400)));
    EXPECT_THAT(SafeArea::AnchorMax(), IsNear(engine::Vec2(1, 1)));

    // A density of 0 would give no strip, so a minimum still at 216 / 2400 shows that the refresh
    // kept the earlier result.
    SetScreen(1080, 2400, 0, {-10, 0, 1080, 2400});
    SafeArea::Refresh();
    EXPECT_THAT(SafeArea::AnchorMin(), IsNear(engine::Vec2(0, 216.f / 2400))) << "a negative origin changes nothing";

    SetScreen(1080, 2400, 0, {0, 0, 1080, 2300});
    SafeArea::Refresh();
    EXPECT_THAT(SafeArea::AnchorMin(), IsNear(engine::Vec2(0, 0)));
    EXPECT_THAT(SafeArea::AnchorMax(), IsNear(engine::Vec2(1, 2300.f / 2400)));
}

}  // namespace
