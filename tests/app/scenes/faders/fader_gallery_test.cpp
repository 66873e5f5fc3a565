/*
 * Walks through the nine curtains of the gallery scene with taps alone and checks at each step
 * whether touches get through. Each curtain is hidden, shown again and then swapped for the next
 * one by a button. Whether the scene can be touched is read from the title behind the curtain, and
 * the curtain object is found by the name in the style label.
 */
#include "app/scenes/scene_fader_controller.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace {

/// The curtain gallery, worked by taps as the playtest tool works it.
class FaderGalleryTest : public UiTest {
protected:
    FaderGalleryTest() {
        engine::Scenes::Load("fader_gallery");
        RunFrames(2);
    }

    void TapOn(const std::string& name) {
        ASSERT_TRUE(engine::EventSystem::CanTap(*engine::FindObject(name))) << name << " is covered";
        Tap(engine::EventSystem::ScreenCenter(*engine::FindObject(name)));
    }

    /// The scene behind the curtain takes touches.
    bool SceneTakesTouches() { return engine::EventSystem::CanTap(*engine::FindObject("Title")); }

    engine::Ref<Varnel::SceneFader::SceneFaderController> Curtain() {
        const engine::Ref<engine::Object> curtain = engine::FindObject(shownName);
        return curtain ? curtain->GetComponent<Varnel::SceneFader::SceneFaderController>()
                       : engine::Ref<Varnel::SceneFader::SceneFaderController>();
    }

    std::string shownName;
};

TEST_F(FaderGalleryTest, EveryCurtainBlocksTouchesWhileItIsUpOrMovingAndLetsThemThroughWhenDown) {
    for (int style = 1; style <= 9; ++style) {
        const std::string label = Find<engine::Text>("StyleName")->GetText();
        SCOPED_TRACE(label);
        ASSERT_TRUE(label.starts_with(std::to_string(style) + "/9"));
        // The name follows two spaces after the number, so "1/9  X" gives "X"; it has to be set
        // before Curtain is called.
        shownName = label.substr(label.find("  ") + 2);
        ASSERT_TRUE(Curtain());
        EXPECT_TRUE(Curtain()->Shown()) << "each curtain starts up";
        EXPECT_FALSE(SceneTakesTouches());

        TapOn("HideButton");
        EXPECT_FALSE(SceneTakesTouches()) << "the curtain is moving";
        // One wait serves all nine styles, so it has to outlast the slowest of them.
        Advance(2.5f);
        EXPECT_FALSE(Curtain()->Shown());
        EXPECT_TRUE(SceneTakesTouches());

        TapOn("ShowButton");
        EXPECT_FALSE(SceneTakesTouches());
        Advance(2.5f);
        EXPECT_TRUE(Curtain()->Shown());

        TapOn("NextButton");
        RunFrames();
    }
}

}  // namespace
