/*
 * Plays tutorial hints built from inline JSON and compares what they show with expected values at
 * chosen moments. The first two tests go through TutorialController, which picks a hint by level
 * and stops it when the bound InputSystem raises OnTouch. The later ones call Play and Stop on a
 * single hint, move time on with Advance and read the hand's position, scale, pivot or alpha, or
 * the typed text. Steps are cumulative: each Advance continues from the moment the last one
 * reached, so changing one duration shifts every check after it.
 */
#include "app/input/input_system.h"
#include "engine/scene/container.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/tutorial/bernoulli_lemniscate.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/tutorial_drag_to_move.h"
#include "screens/tutorial/tutorial_hold_to_move.h"
#include "screens/tutorial/tutorial_swipe.h"
#include "screens/tutorial/tutorial_tap_to_play.h"
#include "screens/tutorial/tutorial_type_text.h"
#include "support/engine_test.h"

namespace {

using namespace Varnel::UI;

/// Hints on plain objects, with the pointer input bound as the application binds it.
class TutorialTest : public EngineTest {
protected:
    // The constructor runs before each test body, so the input is in the scene's container before
    // a controller is spawned, and the OnTouch raised by a test belongs to that bound instance.
    TutorialTest() {
        input = SpawnComponent<InputSystem>("Input");
        engine::Scenes::CurrentContainer().BindInstance(input);
    }

    /// A controller over hints named in `items` ("null" for a level without one), each a child with a typing text.
    engine::Ref<TutorialController> SpawnController(const std::string& items) {
        // `items` goes into the JSON as it is, so it has to be a complete array with its brackets
        // and quotes. Children A and B exist whatever the list says, which lets a test leave one
        // of them out of it.
        return Spawn(R"({"name": "Tutorial", "components": {"TutorialController": {"_tutorialItems": )" + items +
                     R"(}}, "children": [
            {"name": "A", "components": {"RectTransform": {}, "Text": {"text": "ab"}, "Tutorial_TypeText": {"text": ".", "time": 0.1}}},
            {"name": "B", "components": {"RectTransform": {}, "Text": {"text": "cd"}, "Tutorial_TypeText": {"text": ".", "time": 0.1}}}
            ]})")
            ->RequireComponent<TutorialController>();
    }

    // Reads the hint's own active flag, not that of its parents. `hint` has to name an existing
    // child, because the result of Find is used unchecked.
    static bool Shown(const TutorialController& controller, std::string_view hint) {
        return controller.GetTransform().Find(hint)->GetObject().IsActiveSelf();
    }

    engine::Ref<InputSystem> input;
};

TEST_F(TutorialTest, ALevelPlaysItsOwnHintAndATouchStopsIt) {
    const engine::Ref<TutorialController> tutorial = SpawnController(R"(["A", "B"])");
    RunFrames();
    EXPECT_FALSE(Shown(*tutorial, "A")) << "all hints start hidden";
    EXPECT_FALSE(Shown(*tutorial, "B"));

    input->OnTouch.Raise();
    EXPECT_FALSE(Shown(*tutorial, "A")) << "a touch before any hint stops the first one, hidden already";

    // Levels count from 1, so level 2 is the second entry, "B".
    tutorial->ShowTutorial(2);
    EXPECT_TRUE(Shown(*tutorial, "B"));
    // Level 3 is past the end of the two entries, and 0 and -4 lie before the first. B is playing
    // at this point, so the checks below also show that such a call does not stop the running
    // hint.
    for (const int level : {3, 0, -4}) tutorial->ShowTutorial(level);
    EXPECT_FALSE(Shown(*tutorial, "A")) << "no level outside the list plays or stops a hint";
    EXPECT_TRUE(Shown(*tutorial, "B"));

    input->OnTouch.Raise();
    EXPECT_FALSE(Shown(*tutorial, "B"));
}

TEST_F(TutorialTest, LevelsWithoutAHintAreSkippedFromTheStart) {
    // Levels 1 and 3 have no hint and level 2 plays B. A is a child that the list does not
    // mention.
    const engine::Ref<TutorialController> tutorial = SpawnController(R"([null, "B", null])");
    RunFrames();
    EXPECT_TRUE(Shown(*tutorial, "A")) << "a hint outside the list is left alone";
    EXPECT_FALSE(Shown(*tutorial, "B"));

    // The first entry is null, so this touch has no hint to stop. The calls for levels 1 and 3 and
    // the second touch meet the same gap, and level 2 still has to play after them.
    input->OnTouch.Raise();
    tutorial->ShowTutorial(1);
    tutorial->ShowTutorial(3);
    input->OnTouch.Raise();
    tutorial->ShowTutorial(2);
    EXPECT_TRUE(Shown(*tutorial, "B"));
}

TEST_F(TutorialTest, TheFigureEightReachesOneAndAHalfFociLeftAndRightAndAHalfUpAndDown) {
    // The centre is off the origin in both axes, so a figure drawn around zero would fail the
    // checks. With a size of 100 the tips lie 100 * sqrt(2) = 141.42 to each side, and the top and
    // bottom 100 / 2 = 50 away.
    const engine::Vec3 centre(10, 20, 0);
    const std::vector<engine::Vec2> points = BernoulliLemniscate::GeneratePoint(centre, 100);

    ASSERT_EQ(points.size(), 63u);
    EXPECT_NEAR(points.front().x - centre.x, 141.42f, 0.01f);
    EXPECT_NEAR(points.front().y, centre.y, 1e-4f);
    // Offsets are measured from the centre, so zero is a fair start for each extreme of a figure
    // that reaches to all sides of it.
    float left = 0;
    float top = 0;
    float bottom = 0;
    for (const engine::Vec2 point : points) {
        left = std::min(left, point.x - centre.x);
        top = std::max(top, point.y - centre.y);
        bottom = std::min(bottom, point.y - centre.y);
    }
    // The right tip is the first point itself and is checked closely above. The other extremes may
    // fall between two sampled points, hence the wider tolerances.
    EXPECT_NEAR(left, -141.4f, 1);
    EXPECT_NEAR(top, 50, 0.5f);
    EXPECT_NEAR(bottom, -50, 0.5f);
}

TEST_F(TutorialTest, ADragHintPlayedAgainDrawsItsFigureAroundWhereTheHandStopped) {
    const engine::Ref<Tutorial_DragToMove> hint = Spawn(R"({"name": "Drag", "components": {"Tutorial_DragToMove": {
        "hand": "Hand", "leftInfinityCenter": "Left", "rightInfinityCenter": "Right", "moveTime": 6.3}},
        "children": [{"name": "Hand"}, {"name": "Left", "position": [-100, 0, 0]}, {"name": "Right", "position": [100, 0, 0]}]})")
                                                      ->RequireComponent<Tutorial_DragToMove>();
    // The centres at -100 and 100 lie 100 from the middle, which gives the same 141.42 reach as in
    // the test before. The hand starts at the origin, so its x is directly the offset from the
    // figure's middle.
    engine::Transform& hand = *hint->GetTransform().Find("Hand");

    hint->Play();
    Advance(0.1f);
    EXPECT_NEAR(hand.LocalPosition().x, 141.42f, 0.5f) << "the first point is the right tip";
    Advance(1.5f);
    hint->Stop();
    EXPECT_FALSE(hint->GetObject().IsActiveSelf());
    Advance(0.2f);
    // Taken by value 0.2 s after Stop and before the second Play, so it keeps the resting place
    // while the hand moves on.
    const engine::Vec3 stopped = hand.LocalPosition();

    // The new figure is centred on `stopped`, not on the first figure's middle, so its right tip
    // is 141.42 to the right of that place at the same height.
    hint->Play();
    Advance(0.1f);
    // Within a frame of the new figure's first point.
    EXPECT_NEAR(hand.LocalPosition().x, stopped.x + 141.42f, 3);
    EXPECT_NEAR(hand.LocalPosition().y, stopped.y, 3);
}

TEST_F(TutorialTest, AFullTimeTypesEvenlyAndAReplayTypesOnlyWhatWasShown) {
    // Forty characters over a full time of 2 s make 2 / 40 = 0.05 s for each.
    const std::string text(40, 'x');
    const engine::Ref<Tutorial_TypeText> hint = Spawn(R"({"name": "Type", "components": {"RectTransform": {},
        "Text": {"text": ")" + text + R"("}, "Tutorial_TypeText": {"text": ".", "time": 2, "timeType": "FullTime"}}})")
                                                    ->RequireComponent<Tutorial_TypeText>();
    const engine::Ref<engine::Text> shown = hint->RequireComponent<engine::Text>();

    hint->Play();
    // Play empties the text at once, before a frame has run.
    EXPECT_EQ(shown->GetText(), "");
    // Ten frames of 0.05 s are 0.5 s, a quarter of the time and so a quarter of the text.
    RunFrames(10, 0.05f);
    EXPECT_EQ(shown->GetText().size(), 10u) << "one character every 0.05 s";

    // The second Play takes the ten characters on show as its whole text. The 3 s that follow are
    // longer than the full 2 s, so the remaining thirty would have appeared if the hint still had
    // them.
    hint->Stop();
    hint->Play();
    Advance(3);
    EXPECT_EQ(shown->GetText(), std::string(10, 'x'));
}

TEST_F(TutorialTest, AHoldHintPressesSlidesBothWaysAndLetsGoThenRests) {
    const engine::Ref<Tutorial_HoldToMove> hint = Spawn(R"({"name": "Hold", "components": {"RectTransform": {},
        "Canvas": {}, "Tutorial_HoldToMove": {"hand": "Hand", "moveTime": 1, "pressTime": 0.5, "interval": 1}},
        "children": [{"name": "Hand", "components": {"RectTransform": {"sizeDelta": [100, 100]}}}]})")
                                                      ->RequireComponent<Tutorial_HoldToMove>();
    const engine::Ref<engine::RectTransform> hand =
        hint->GetTransform().Find("Hand")->RequireComponent<engine::RectTransform>();

    // One round lasts 4 s: press 0.5, half a slide 0.5, a full slide 1, half a slide back 0.5,
    // release 0.5 and rest 1. The slide is read from the pivot, where 0.5 is the middle, 0 puts
    // the hand to the right and 1 to the left.
    hint->Play();
    struct Moment {
        float at;  ///< Seconds since the last moment.
        float scale;
        float pivot;
    };
    // Pressed at 0.5 s, slid right by 1 s, left by 2 s, back by 2.5 s, let go at 3 s, resting until 4 s, and pressed
    // again by 4.5 s.
    const Moment moments[] = {{0.52f, 0.8f, 0.5f}, {0.5f, 0.8f, 0},  {1, 0.8f, 1},
                              {0.53f, 0.8f, 0.5f}, {0.57f, 1, 0.5f}, {1.45f, 0.8f, 0.5f}};
    float time = 0;
    // The moments add up to 0.52, 1.02, 2.02, 2.55, 3.12 and 4.57 s, each a little after a step
    // has ended, so a step that finishes a frame late still passes.
    for (const Moment& moment : moments) {
        Advance(moment.at);
        time += moment.at;
        EXPECT_NEAR(hand->GetTransform().LocalScale().x, moment.scale, 0.03f) << time << " s";
        EXPECT_NEAR(hand->Pivot().x, moment.pivot, 0.03f) << time << " s";
    }
}

TEST_F(TutorialTest, ASwipeHintSlidesToEachSideFadingOutAndGoesOnWithoutRest) {
    const engine::Ref<Tutorial_Swipe> hint = Spawn(R"({"name": "Swipe", "components": {"RectTransform": {},
        "Canvas": {}, "Tutorial_Swipe": {"hand": "Hand", "moveTime": 1}},
        "children": [{"name": "Hand", "components": {"RectTransform": {"sizeDelta": [100, 100]}, "Image": {}}}]})")
                                                 ->RequireComponent<Tutorial_Swipe>();
    const engine::Ref<engine::Image> hand = hint->GetTransform().Find("Hand")->RequireComponent<engine::Image>();

    // A swipe of 1 s is two halves of 0.5 s, each going from the middle at full alpha to one side
    // at none.
    hint->Play();
    struct Moment {
        float at;  ///< Seconds since the last moment.
        float pivot;
        float alpha;
    };
    // Half-way to the one side at 0.25 s, there and faded at 0.5 s, back in the middle at full alpha and half-way to
    // the other side at 0.75 s, there and faded at 1 s; the next swipe starts at once.
    const Moment moments[] = {
        {0.25f, 0.25f, 0.5f}, {0.23f, 0, 0}, {0.27f, 0.75f, 0.5f}, {0.23f, 1, 0}, {0.27f, 0.25f, 0.5f}};
    float time = 0;
    // The moments add up to 0.25, 0.48, 0.75, 0.98 and 1.25 s. The ends are sampled 0.02 s early,
    // because after 0.5 s and 1 s the hand is back in the middle at full alpha.
    for (const Moment& moment : moments) {
        Advance(moment.at);
        time += moment.at;
        // A chained step starts in the frame after the one before it ends, so the second half runs a frame late.
        EXPECT_NEAR(hand->Rect().Pivot().x, moment.pivot, 0.06f) << time << " s";
        EXPECT_NEAR(hand->Alpha(), moment.alpha, 0.12f) << time << " s";
    }
}

TEST_F(TutorialTest, ATapHintPressesAndReleasesWithARippleAtTheBottomThenRests) {
    const engine::Ref<Tutorial_TapToPlay> hint = Spawn(R"({"name": "Tap", "components": {"RectTransform": {},
        "Canvas": {}, "Tutorial_TapToPlay": {"hand": "Hand", "circle": "Circle", "moveTime": 1, "interval": 1}},
        "children": [{"name": "Hand", "components": {"RectTransform": {"sizeDelta": [100, 100]}}},
                     {"name": "Circle", "components": {"RectTransform": {}, "Image": {"color": [1, 0, 0, 1]}}}]})")
                                                     ->RequireComponent<Tutorial_TapToPlay>();
    engine::Transform& hand = *hint->GetTransform().Find("Hand");
    const engine::Ref<engine::Image> circle = hint->GetTransform().Find("Circle")->RequireComponent<engine::Image>();

    hint->Play();
    // The template colours the circle an opaque red, so this value can only come from Play, which
    // sets it before a frame has run.
    EXPECT_EQ(circle->GetColor(), (engine::Color{1, 1, 1, 0})) << "the ripple starts white and unseen";
    struct Moment {
        float at;  ///< Seconds since the last moment.
        float scale;
        float alpha;
    };
    // Down by 1 s with the ripple lit as it gets there, up again by 2 s with the ripple gone by 1.35 s, resting until
    // 3 s, and half-way down again at 3.5 s.
    const Moment moments[] = {{0.5f, 0.95f, 0}, {0.5f, 0.9f, 1}, {0.5f, 0.95f, 0},
                              {0.9f, 1, 0},     {0.6f, 1, 0},    {0.5f, 0.95f, 0}};
    float time = 0;
    // The moments add up to 0.5, 1, 1.5, 2.4, 3 and 3.5 s, in a round of 3 s. A scale of 0.95 is
    // half-way between the resting 1 and the pressed 0.9, and the last moment repeats the first
    // one round later.
    for (const Moment& moment : moments) {
        Advance(moment.at);
        time += moment.at;
        EXPECT_NEAR(hand.LocalScale().x, moment.scale, 0.02f) << time << " s";
        EXPECT_NEAR(circle->Alpha(), moment.alpha, 0.06f) << time << " s";
    }
}

}  // namespace
