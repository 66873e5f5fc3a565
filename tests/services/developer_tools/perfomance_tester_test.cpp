/*
 * Drives the performance tester's panel and the debug console inside the booted game, and checks
 * what reaches the engine: render settings, volume, light and skybox state, and the console's
 * scroll position. The panel is opened either straight through the tester component, which passes
 * by the access gate, or by logging in and tapping. Tests that spawn content with tester
 * components run a frame before they look at the panel, and again after destroying that content,
 * because its buttons come and go with it. Button colours are read as the sign of what is on or
 * off.
 */
#include "services/developer_tools/perfomance_tester.h"

#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "services/developer_tools/debug_console.h"
#include "services/developer_tools/debug_console_enabler.h"
#include "services/developer_tools/developer_tools_test.h"

namespace {

using Varnel::DeveloperUtilities::DebugConsole;
using Varnel::DeveloperUtilities::DebugConsoleEnabler;
using Varnel::DeveloperUtilities::PerfomanceTester;
using Varnel::DeveloperUtilities::PerfomanceTesterButton;
using Varnel::DeveloperUtilities::PerfomanceTesterSlider;

class PerfomanceTesterTest : public DeveloperToolsTest {
protected:
    PerfomanceTesterTest() {
        // The base constructor has already relaunched with the access code set, so the changed
        // window size needs a relaunch of its own.
        settings.screen = engine::Screen::OfWindow(1080, 2400);
        Relaunch();
    }

    static PerfomanceTester& Tester() { return *engine::FindComponent<PerfomanceTester>(); }
    /// Boots and opens the tester's panel, behind the closed gate.
    void BootWithThePanelOpen() {
        BootToTheMap();
        Tester().TogglePanel();
        RunFrames();
    }
    static engine::Transform& Panel() { return engine::FindObject("PerfPanel")->GetTransform(); }

    /// The labels of the tester's buttons, in panel order.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const engine::Transform* child : Panel().Children()) {
            // Children without a tester button are passed over, so this list can be shorter than
            // the panel's child count.
            if (!child->GetComponent<PerfomanceTesterButton>()) continue;
            labels.push_back(child->GetObject().GetComponentsInChildren<engine::Text>(true).front()->GetText());
        }
        return labels;
    }

    // Counts from the panel's end: 0 is the last child, 1 the one before it. This finds the
    // buttons of freshly spawned content because they are appended, and `back` must stay below the
    // number of children.
    static engine::Ref<PerfomanceTesterButton> LastButton(int back = 0) {
        const std::span<engine::Transform* const> children = Panel().Children();
        return children[children.size() - 1 - back]->GetComponent<PerfomanceTesterButton>();
    }

    static engine::Color ColorOf(const engine::Ref<PerfomanceTesterButton>& button) {
        return button->RequireComponent<engine::Image>()->GetColor();
    }

    // Takes the name of the object that holds the "Header" child, which is not the slider's own
    // object: "PerfResolution" here, but "PerfResolutionSlider" for the slider component.
    static std::string HeaderOf(std::string_view slider) {
        return engine::FindObject(slider)->GetTransform().Find("Header")->RequireComponent<engine::Text>()->GetText();
    }
};

TEST_F(PerfomanceTesterTest, TheSlidersScaleTheRenderResolutionAndTheDpiFactor) {
    BootWithThePanelOpen();
    EXPECT_EQ(Tester().InitialScreenResolution(), engine::Vec2(1080, 2400));
    EXPECT_EQ(HeaderOf("PerfResolution"), "Resolution: 1.0");
    EXPECT_EQ(HeaderOf("PerfDPI"), "DPI: 1.0");

    // The value is set on the component without a touch, so the settings must follow from the
    // value change alone. Half of 1080 by 2400 gives the 540 by 1200 expected below.
    engine::FindObject("PerfResolutionSlider")->RequireComponent<engine::Slider>()->SetValue(0.5f);
    engine::FindObject("PerfDPISlider")->RequireComponent<engine::Slider>()->SetValue(0.7f);

    EXPECT_EQ(engine::QualitySettings::Resolution(), engine::Vec2i(540, 1200));
    EXPECT_EQ(HeaderOf("PerfResolution"), "Resolution: 0.5");
    EXPECT_FLOAT_EQ(engine::QualitySettings::FixedDpiFactor(), 0.7f);
    EXPECT_EQ(HeaderOf("PerfDPI"), "DPI: 0.7");
}

TEST_F(PerfomanceTesterTest, AVolumeGetsASwitchAndOneForEachEffectActiveAtTheStart) {
    BootWithThePanelOpen();
    const size_t before = Panel().Children().size();
    // The volume brings two buttons, its own switch and one for bloom. Vignette starts inactive
    // and gets none, so the first four labels below belong to content that was there before.
    const engine::Ref<engine::Object> volume = Spawn(R"({ "components": {
        "PostProcessVolume": { "bloom": { "intensity": 0.5 }, "vignette": { "active": false } },
        "PerfomancePPVolume": {} } })");
    RunFrames();

    ASSERT_EQ(Panel().Children().size(), before + 2);
    EXPECT_THAT(Labels(),
                testing::ElementsAre("Skybox", "Post Processing", "Bloom", "Vignette", "Post Processing", "Bloom"));
    const engine::Ref<PerfomanceTesterButton> main = LastButton(1);
    const engine::Ref<PerfomanceTesterButton> bloom = LastButton();
    EXPECT_EQ(ColorOf(main), PerfomanceTesterButton::OnColor);

    // The two switches act on different things: this one disables the volume component, while the
    // bloom button clears the effect's own flag, which it can do although the volume is already
    // off.
    main->OnButtonClicked();
    EXPECT_FALSE(volume->RequireComponent<engine::PostProcessVolume>()->IsEnabled());
    EXPECT_EQ(ColorOf(main), PerfomanceTesterButton::OffColor);
    bloom->OnButtonClicked();
    EXPECT_FALSE(volume->RequireComponent<engine::PostProcessVolume>()->Bloom()->active);
    EXPECT_EQ(ColorOf(bloom), PerfomanceTesterButton::OffColor);

    volume->Destroy();
    RunFrames();
    // The main switch and the effect button both have to go with their volume, which brings the
    // count back to where it began.
    EXPECT_EQ(Panel().Children().size(), before);
}

TEST_F(PerfomanceTesterTest, TheShadowsSwitchTurnsHardShadowsOffAndBringsBackSoftOnes) {
    BootWithThePanelOpen();
    const size_t before = Panel().Children().size();
    const engine::Ref<engine::Object> sun =
        Spawn(R"({ "components": { "Light": { "shadows": "Hard" }, "PerfomanceDirectionalLight": {} } })");
    RunFrames();
    const engine::Ref<PerfomanceTesterButton> shadows = LastButton();
    engine::Light& light = *sun->RequireComponent<engine::Light>();
    EXPECT_EQ(ColorOf(shadows), PerfomanceTesterButton::OnColor);

    shadows->OnButtonClicked();
    EXPECT_EQ(light.Shadows(), engine::LightShadows::None);
    EXPECT_EQ(ColorOf(shadows), PerfomanceTesterButton::OffColor);
    shadows->OnButtonClicked();
    // The switch doesn't remember the kind of shadows it turned off: this light goes from Hard to
    // None and then to Soft.
    EXPECT_EQ(light.Shadows(), engine::LightShadows::Soft);
    EXPECT_EQ(ColorOf(shadows), PerfomanceTesterButton::OnColor);

    sun->Destroy();
    RunFrames();
    EXPECT_EQ(Panel().Children().size(), before);
}

TEST_F(PerfomanceTesterTest, TheSkyboxComesBackAfterThePanelHasBeenReopened) {
    BootToTheMap();
    LogIn();
    // Held from before the first tap, so that the end of the test can compare against the very
    // same material.
    const engine::Ref<engine::Material> sky = engine::GetRenderSettings().skybox;
    ASSERT_TRUE(sky);
    Tap("PerformanceTesterToggle");

    Tap("PerfSkybox");
    EXPECT_FALSE(engine::GetRenderSettings().skybox);
    // Closing and reopening happens while the render settings hold no skybox, so the material has
    // to be kept somewhere that outlives the panel being closed.
    Tap("PerformanceTesterToggle");
    Tap("PerformanceTesterToggle");
    Tap("PerfSkybox");

    EXPECT_EQ(engine::GetRenderSettings().skybox, sky);
    EXPECT_EQ(ColorOf(engine::FindObject("PerfSkybox")->RequireComponent<PerfomanceTesterButton>()),
              PerfomanceTesterButton::OnColor);
}

TEST_F(PerfomanceTesterTest, TheLogToolOpensTheConsoleAtEveryPress) {
    BootToTheMap();
    LogIn();
    DebugConsoleEnabler& tool = *engine::FindComponent<DebugConsoleEnabler>();
    DebugConsole& console = *engine::FindComponent<DebugConsole>();
    for (int press = 1; press <= 2; ++press) {
        Tap("DebugConsoleToggle");
        EXPECT_TRUE(console.IsShown());
        // The tool's own flag flips with each press, true after the first and false after the
        // second, and the console's close button doesn't reset it. The console must open in both
        // cases.
        EXPECT_EQ(tool.IsOpened(), press % 2 == 1);
        Tap("ConsoleCloseButton");
        EXPECT_FALSE(console.IsShown());
    }
}

TEST_F(PerfomanceTesterTest, TheConsoleKeepsTheLatestEntriesAndFollowsThemUntilScrolledBack) {
    BootToTheMap();
    DebugConsole& console = *engine::FindComponent<DebugConsole>();
    for (int line = 0; line < 310; ++line) engine::Log::Info("line {}", line);
    engine::Log::Warning("two\nlines");
    ASSERT_EQ(console.Lines().size(), 300u);
    EXPECT_EQ(console.Lines().front(), "[I] line 11");
    EXPECT_EQ(console.Lines().back(), "[W] two lines");

    // The entries came in while the console was closed, so opening it has to land on the newest
    // one without any scrolling.
    console.Show();
    RunFrames(2);
    Varnel::DeveloperUtilities::ScrollView& view = *engine::FindComponent<Varnel::DeveloperUtilities::ScrollView>();
    EXPECT_GT(view.MaxOffset(), 0);
    EXPECT_EQ(view.Offset(), view.MaxOffset());

    engine::PointerEvent drag;
    drag.delta = {0, -300};
    view.OnDrag(drag);
    const float readingAt = view.Offset();
    EXPECT_LT(readingAt, view.MaxOffset());
    // A new entry must not move the view while someone is reading further up.
    engine::Log::Info("one more");
    RunFrames();
    EXPECT_EQ(view.Offset(), readingAt);

    // Far more than the content's height: the offset stops at its maximum, and being back at the
    // end is what makes the view follow new entries again.
    drag.delta = {0, 100000};
    view.OnDrag(drag);
    engine::Log::Info("and another");
    RunFrames();
    EXPECT_EQ(view.Offset(), view.MaxOffset());
    TakeLog(engine::LogLevel::Warning);
}

}  // namespace
