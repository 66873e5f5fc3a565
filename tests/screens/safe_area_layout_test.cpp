/*
 * Checks how the computed safe zone reaches the anchors of UI objects: a layout takes it once at
 * creation, a visualizer follows it every frame. The tests overwrite the global screen
 * description, refresh or run frames, then read anchors by object name. Anchors are fractions of
 * the screen, so the expected values are pixels divided by width or height.
 */
#include "engine/ui/ui_test.h"
#include "screens/kit/safe_area.h"

namespace {

using Varnel::Helpers::SafeArea;

/// A screen of 1080 × 2400 pixels at 420 dpi keeps a strip of 216 pixels for the banner: 9 % of its height.
class SafeAreaLayoutTest : public UiTest {
protected:
    SafeAreaLayoutTest() { SetPhone(1080, 2400, 420); }

    void SetPhone(int width, int height, float dpi) {
        engine::App().screen = {
            .width = width, .height = height, .dpi = dpi, .safeArea = {0, 0, float(width), float(height)}};
    }

    engine::Vec2 MinOf(const std::string& name) { return Find<engine::RectTransform>(name)->AnchorMin(); }
    engine::Vec2 MaxOf(const std::string& name) { return Find<engine::RectTransform>(name)->AnchorMax(); }
};

TEST_F(SafeAreaLayoutTest, ALayoutTakesTheAnchorsOnceWhenItIsCreated) {
    // Must come before the spawn, as the layout takes the anchors that hold at its creation.
    SafeArea::Refresh();
    SpawnCanvas(R"({"name": "Safe", "components": {"RectTransform": {"sizeDelta": 0}, "SafeAreaLayout": {}}})");
    EXPECT_THAT(MinOf("Safe"), IsNear(engine::Vec2(0, 0.09f)));
    EXPECT_THAT(MaxOf("Safe"), IsNear(engine::Vec2(1, 1)));
    EXPECT_NEAR(Find<engine::RectTransform>("Safe")->ScreenRect().y, 216, 0.5f) << "zero offsets fill the safe zone";

    // This screen has a strip of 128 pixels, 128 / 1280 = 0.1, so a layout that followed it would
    // leave 0.09.
    SetPhone(720, 1280, 320);
    SafeArea::Refresh();
    RunFrames();
    EXPECT_THAT(MinOf("Safe"), IsNear(engine::Vec2(0, 0.09f))) << "a later change moves nothing";
}

TEST_F(SafeAreaLayoutTest, AVisualizerFollowsTheScreenEveryFrame) {
    SpawnCanvas(R"({"name": "Zones", "components": {"RectTransform": {}, "SafeAreaVisualizer": {
            "safeAreaPanel": "Inside", "topPanel": "Above", "bottomPanel": "Below"}},
        "children": [{"name": "Inside", "components": {"RectTransform": {}}},
                     {"name": "Above", "components": {"RectTransform": {}}},
                     {"name": "Below", "components": {"RectTransform": {}}}]})");
    RunFrames();
    EXPECT_THAT(MinOf("Below"), IsNear(engine::Vec2(0, 0)));
    EXPECT_THAT(MaxOf("Below"), IsNear(engine::Vec2(1, 0.09f)));
    EXPECT_THAT(MinOf("Inside"), IsNear(engine::Vec2(0, 0.09f)));

    // 2280 / 2400 = 0.95: the top of the inner panel and the bottom of the upper one must meet
    // there without a gap.
    engine::App().screen.safeArea = {0, 0, 1080, 2280};  // a cut-out at the top
    RunFrames();
    EXPECT_THAT(MaxOf("Inside"), IsNear(engine::Vec2(1, 0.95f)));
    EXPECT_THAT(MinOf("Above"), IsNear(engine::Vec2(0, 0.95f)));
    EXPECT_THAT(MaxOf("Above"), IsNear(engine::Vec2(1, 1)));
}

}  // namespace
