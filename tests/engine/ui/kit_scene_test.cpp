/*
 * Works a loaded scene through taps and typed text, and reads the outcome from its components.
 * Objects are looked up by name, so the names in the scene are part of what these tests rely on.
 * TapOn first makes sure that nothing covers the object and then taps its centre.
 */
#include "engine/input/text_input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

/// The kit's test scene, worked the way the playtest tool works it: by taps at the centres of named objects.
class KitSceneTest : public UiTest {
protected:
    KitSceneTest() {
        Scenes::Load("ui_test");
        RunFrames();
    }

    void TapOn(const std::string& name) {
        // A failed ASSERT leaves only this helper, so the calling test goes on without the tap.
        ASSERT_TRUE(EventSystem::CanTap(*FindObject(name))) << name << " is covered";
        Tap(EventSystem::ScreenCenter(*FindObject(name)));
    }
};

TEST_F(KitSceneTest, TheButtonCountsItsClicksOnTheStatusLine) {
    const Ref<Text> status = Find<Text>("Status");
    EXPECT_EQ(status->GetText(), "Not clicked yet");
    TapOn("Button");
    TapOn("Button");
    EXPECT_EQ(status->GetText(), "Clicked 2");
}

TEST_F(KitSceneTest, TheSliderAndTheFieldTakeTheirInput) {
    const Ref<Slider> slider = Find<Slider>("Volume");
    const Rect track = Find<RectTransform>("HandleArea")->ScreenRect();
    // The slider's value follows the handle area's width, so the tap is placed a quarter along
    // that rectangle, not along the slider's own.
    Tap({track.x + track.width / 4, track.Center().y});
    EXPECT_NEAR(slider->Value(), 0.25f, 0.01f);

    TapOn("Field");
    TextInput::PostText("1234");
    RunFrames();
    EXPECT_EQ(Find<InputField>("Field")->GetText(), "1234");
    EXPECT_EQ(Find<Text>("Typed")->GetText(), "1234");
}

TEST_F(KitSceneTest, ATapOnACoveredButtonIsTakenByTheCover) {
    // The sheet's colour is fully transparent, yet it stretches over the screen on a higher canvas
    // and takes the tap.
    Spawn(R"({"name": "Cover", "components": {"RectTransform": {}, "Canvas": {"sortOrder": 1}},
        "children": [{"name": "Sheet", "components": {"RectTransform": {"anchorMin": 0, "anchorMax": 1,
            "sizeDelta": 0}, "Image": {"color": "#00000000"}}}]})");
    const Vec2 center = EventSystem::ScreenCenter(*FindObject("Button"));
    EXPECT_FALSE(EventSystem::CanTap(*FindObject("Button")));
    EXPECT_EQ(EventSystem::TapTargetAt(center)->Name(), "Sheet");
    Tap(center);
    EXPECT_EQ(Find<Text>("Status")->GetText(), "Not clicked yet");
}

}  // namespace
}  // namespace engine
