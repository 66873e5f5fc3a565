/*
 * Builds small screens from JSON and checks when the kit's screen classes switch their content,
 * fade, pop their elements in and announce a show or a hide. SpawnScreen creates the screen, lets
 * it initialise and then starts counting its events. The tests call Show, Hide and HideInstant in
 * various orders and advance the clock to points before and after the half-second fade and the
 * 0.2-second steps of the pop-ins. Much of this concerns interrupted animations, where an old fade
 * or schedule must not act on the screen's new state.
 */
#include <map>
#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_test.h"
#include "screens/kit/animated_panels_screen_ui.h"

namespace {

using namespace Varnel::UI;

/// A screen of the given kit class over the whole canvas, with two elements inside its content: "A" and "B".
std::string ScreenJson(const std::string& type, const std::string& fields) {
    // The type is inserted as a component's key and the fields as its JSON value, so the fields
    // must be a complete object. The CanvasGroup is there for the fading classes, which do not
    // load without one.
    return R"({"name": "Screen", "components": {"RectTransform": {"anchorMin": 0, "anchorMax": 1, "sizeDelta": 0},
        "CanvasGroup": {}, ")" +
           type + R"(": )" + fields + R"(},
        "children": [{"name": "Content", "components": {"RectTransform": {}},
            "children": [{"name": "A", "components": {"RectTransform": {}, "Image": {}}},
                         {"name": "B", "components": {"RectTransform": {}, "Image": {}}}]}]})";
}

// The paths start at the screen's own object, and the order of the panels is the order in which
// they pop in: A, then B.
constexpr const char* PanelFields =
    R"({"content": "Content", "panels": [{"elementTransform": "Content/A"}, {"elementTransform": "Content/B"}]})";

class KitScreenTest : public UiTest {
protected:
    // The template argument and the type string must name the same class, because the string
    // creates the component and the argument looks it up.
    template <class Screen>
    engine::Ref<Screen> SpawnScreen(const std::string& type, const std::string& fields) {
        SpawnCanvas(ScreenJson(type, fields));
        // Taken before Init can switch the content off. The later checks use these references and
        // so also work on a hidden screen.
        for (const char* name : {"Content", "A", "B"}) objects[name] = engine::FindObject(name);
        RunFrames();  // Init runs before the first frame.
        const engine::Ref<Screen> screen = Find<Screen>("Screen");
        // Subscribed after Init, so a hide caused by hideOnInit is not counted.
        screen->OnShow.Subscribe(engine::Lifetime::Forever(), [this] { ++shows; });
        screen->OnHide.Subscribe(engine::Lifetime::Forever(), [this] { ++hides; });
        return screen;
    }

    bool ContentIsOn() { return objects["Content"]->IsActiveSelf(); }
    float Alpha() { return Find<engine::CanvasGroup>("Screen")->Alpha(); }
    // Reads one axis, which stands for the whole scale.
    float ScaleOf(const std::string& name) { return objects[name]->GetTransform().LocalScale().x; }

    std::map<std::string, engine::Ref<engine::Object>> objects;
    int shows = 0, hides = 0;
};

TEST_F(KitScreenTest, AContentScreenSwitchesItsContentAndAnnouncesEachChange) {
    const auto screen =
        SpawnScreen<BaseUIBehaviour>("BaseUIBehaviour", R"({"content": "Content", "hideOnInit": true})");
    EXPECT_FALSE(ContentIsOn()) << "hideOnInit hides the screen before its first frame";

    screen->Show();
    EXPECT_TRUE(ContentIsOn());
    EXPECT_EQ(shows, 1);

    screen->Hide();
    EXPECT_FALSE(ContentIsOn()) << "a plain screen hides at once";
    screen->HideInstant();
    EXPECT_EQ(hides, 2) << "hiding a hidden screen announces it again";
}

TEST_F(KitScreenTest, ACanvasScreenFadesInAndOutAndHidesOnceTheFadeEnds) {
    const auto screen = SpawnScreen<BaseCanvasGroupUI>("BaseCanvasGroupUI", R"({"content": "Content"})");
    EXPECT_TRUE(ContentIsOn()) << "without hideOnInit the content stays as placed";
    EXPECT_EQ(Alpha(), 0);

    screen->Show();
    EXPECT_EQ(shows, 1);
    Advance(0.25f);
    // Halfway through the fade an out-quad curve gives 1 - 0.5 * 0.5 = 0.75, where a linear one
    // would give 0.5.
    EXPECT_GT(Alpha(), 0.5f);  // out-quad
    EXPECT_LT(Alpha(), 1);
    Advance(0.3f);
    EXPECT_EQ(Alpha(), 1);

    screen->Hide();
    Advance(0.25f);
    EXPECT_LT(Alpha(), 0.5f);
    EXPECT_TRUE(ContentIsOn()) << "the content stays on during the fade";
    EXPECT_EQ(hides, 0);
    Advance(0.3f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(ContentIsOn());
    EXPECT_EQ(hides, 1);
}

TEST_F(KitScreenTest, AFadeOutThatIsCutShortCannotCloseTheScreenOpenedAgain) {
    const auto screen = SpawnScreen<BaseCanvasGroupUI>("BaseCanvasGroupUI", R"({"content": "Content"})");
    screen->Show();
    Advance(0.6f);
    screen->Hide();
    Advance(0.2f);
    screen->Show();
    // Well past the moment when the interrupted fade-out would have ended, so a leftover
    // completion would show up as a hide.
    Advance(1);
    EXPECT_TRUE(ContentIsOn());
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(hides, 0);

    screen->Hide();
    Advance(0.2f);
    screen->HideInstant();
    // HideInstant stops the fade where it is and does not set the alpha to 0, so the test compares
    // with the value left instead of a fixed one.
    const float left = Alpha();
    Advance(1);
    EXPECT_EQ(Alpha(), left) << "HideInstant ends the fade-out too";
    EXPECT_EQ(hides, 1);
}

TEST_F(KitScreenTest, HidesThatComeDuringTheFadeOutDoNotStartItAgain) {
    const auto screen = SpawnScreen<BaseCanvasGroupUI>("BaseCanvasGroupUI", R"({"content": "Content"})");
    screen->Show();
    Advance(0.6f);
    screen->Hide();
    // A close button tapped every tenth of a second while the half-second fade runs.
    for (int tap = 0; tap < 4; ++tap) {
        Advance(0.1f);
        screen->Hide();
    }
    // Brings the time since the first Hide to 0.55 seconds. Had the last tap, at 0.4, started the
    // fade again, it would run until 0.9 and the content would still be on.
    Advance(0.15f);
    EXPECT_FALSE(ContentIsOn());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(hides, 1);
}

TEST_F(KitScreenTest, AMissingCanvasGroupStopsTheLoad) {
    // The same kind of screen without its CanvasGroup. The error comes while the template is
    // loaded, before any screen is shown.
    EXPECT_THROW(Template(R"({"name": "Screen", "components": {"RectTransform": {}, "BaseCanvasGroupUI": {}}})"),
                 std::exception);
}

TEST_F(KitScreenTest, APanelScreenPopsItsElementsInOneAfterAnother) {
    const auto screen = SpawnScreen<AnimatedPanelsScreenUI>("AnimatedPanelsScreenUI", PanelFields);
    screen->Show();
    EXPECT_EQ(ScaleOf("A"), 0);
    // The checks fall at 0.15, 0.3, 0.55 and 0.75 seconds. A starts at 0.2 and B at 0.4, so at
    // 0.55 A has finished while B is still growing.
    Advance(0.15f);
    EXPECT_EQ(ScaleOf("A"), 0) << "the first element waits 0.2 s";
    Advance(0.15f);
    EXPECT_GT(ScaleOf("A"), 0);
    EXPECT_EQ(ScaleOf("B"), 0) << "the second waits 0.2 s more";
    Advance(0.25f);
    EXPECT_EQ(ScaleOf("A"), 1);
    EXPECT_GT(ScaleOf("B"), 0);
    Advance(0.2f);
    EXPECT_EQ(ScaleOf("B"), 1);
    EXPECT_EQ(Alpha(), 1) << "the fade ran beside the pop-ins";

    screen->HideInstant();
    EXPECT_FALSE(ContentIsOn());
    // The scales go back to zero on hiding, so the next Show does not begin with full-size
    // elements.
    EXPECT_EQ(ScaleOf("A"), 0);
    EXPECT_EQ(ScaleOf("B"), 0);
}

TEST_F(KitScreenTest, HidingAPanelScreenEndsItsPopInsAndAShowAgainStartsThemAfresh) {
    const auto screen = SpawnScreen<AnimatedPanelsScreenUI>("AnimatedPanelsScreenUI", PanelFields);
    screen->Show();
    // A is popping in and B, due at 0.4, is still waiting, so the hide has to end both a running
    // animation and a pending one.
    Advance(0.3f);
    screen->Hide();
    Advance(1);
    EXPECT_FALSE(ContentIsOn());
    EXPECT_EQ(ScaleOf("B"), 0) << "no element pops up on a hidden screen";

    screen->Show();
    Advance(0.1f);
    screen->Show();
    // 0.25 seconds after the first Show, whose schedule would have started A at 0.2. The second
    // Show came at 0.1 and starts it at 0.3, which the next step passes.
    Advance(0.15f);
    EXPECT_EQ(ScaleOf("A"), 0) << "the second Show's schedule alone counts";
    Advance(0.1f);
    EXPECT_GT(ScaleOf("A"), 0);
}

TEST_F(KitScreenTest, TheBattlesPauseFreezesNoFadeOrPopIn) {
    const auto screen = SpawnScreen<AnimatedPanelsScreenUI>("AnimatedPanelsScreenUI", PanelFields);
    screen->Show();
    Advance(0.3f);
    // Called with the fade, A's pop-in and B's wait all unfinished, so each of them has to ignore
    // the pause.
    engine::Tweens::PauseAll();
    Advance(1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(ScaleOf("A"), 1);
    EXPECT_EQ(ScaleOf("B"), 1);

    screen->Hide();
    // Repeated after Hide so that the fade-out is already running when the pause comes.
    engine::Tweens::PauseAll();
    Advance(1);
    EXPECT_FALSE(ContentIsOn());
}

/// A screen with a start hook of its own, which takes the place of the one that calls `Init`.
class ScreenWithItsOwnStart final : public BaseUIBehaviour {
public:
    void Init() override { ++inits; }
    // Does not call the base class's hook, and so Init is not reached.
    void OnStart() override { ++starts; }
    int inits = 0, starts = 0;
};

TEST_F(KitScreenTest, AScreenWithItsOwnStartHookIsNotInitialised) {
    const auto screen = SpawnComponent<ScreenWithItsOwnStart>();
    RunFrames();
    EXPECT_EQ(screen->starts, 1);
    EXPECT_EQ(screen->inits, 0);
}

}  // namespace
