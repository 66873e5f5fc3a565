#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_test.h"
#include "screens/kit/safe_area.h"

namespace {

/// The kit's gallery, worked by taps at the centres of its buttons as the playtest tool works it.
class KitGalleryTest : public UiTest {
protected:
    KitGalleryTest() {
        Varnel::Helpers::SafeArea::Refresh();  // as the game does before its first scene
        engine::Scenes::Load("kit_gallery");
        RunFrames(2);
    }

    void TapOn(const std::string& name) {
        ASSERT_TRUE(engine::EventSystem::CanTap(*engine::FindObject(name))) << name << " is covered";
        Tap(engine::EventSystem::ScreenCenter(*engine::FindObject(name)));
    }
};

TEST_F(KitGalleryTest, ItsButtonsOpenAndCloseBothScreens) {
    EXPECT_FALSE(engine::FindObject("FadeContent"));
    EXPECT_FALSE(engine::FindObject("PanelContent"));

    TapOn("FadeInButton");
    TapOn("PopInButton");
    Advance(1.5f);
    EXPECT_EQ(Find<engine::CanvasGroup>("FadeScreen")->Alpha(), 1);
    EXPECT_EQ(engine::FindObject("Card3")->GetTransform().LocalScale().x, 1);

    TapOn("FadeOutButton");
    TapOn("HideNowButton");
    EXPECT_FALSE(engine::FindObject("PanelContent"));
    Advance(0.6f);
    EXPECT_FALSE(engine::FindObject("FadeContent"));
}

TEST_F(KitGalleryTest, ItsContentKeepsClearOfTheBannerStrip) {
    const engine::Rect strip = Find<engine::RectTransform>("BottomZone")->ScreenRect();
    EXPECT_NEAR(strip.height, 128, 0.5f);  // 960 pixels at 240 dpi
    EXPECT_GE(Find<engine::RectTransform>("HideNowButton")->ScreenRect().y, strip.height);
}

}  // namespace
