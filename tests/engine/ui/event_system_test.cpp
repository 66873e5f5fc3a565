/*
 * Sends pointer and keyboard input to canvases spawned from JSON and checks which object reacts
 * and how. A press goes to the topmost graphic under the pointer and climbs from there to the
 * nearest parent that handles it; that handler also gets the release, unless a drag takes over.
 * Post sends single phases where a test has to act between press and release, and Tap does the
 * whole click. Positions are screen pixels at half a pixel per unit, so sizes in the JSON are
 * halved in the expected numbers. Counting components and the fixture's click counter record what
 * arrived.
 */
#include "engine/ui/event_system.h"

#include "engine/input/text_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_drawing.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using Phase = PointerInput::Phase;

/// Counts what reaches it.
class Listener final : public Component, public PointerDownHandler, public PointerUpHandler, public LayoutDriver {
public:
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
    // Counts layout passes, which shows whether an object still costs layout work.
    void DriveLayout(RectTransform&, const UiNodeState&) override { ++layouts; }
    int downs = 0, ups = 0, layouts = 0;
};

/// Takes drags and adds up their movement.
class Dragger final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override { ++begins; }
    // Adds up the deltas, so the total also shows from which position the drag began to count.
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent&) override { ++ends; }
    int begins = 0, ends = 0;
    Vec2 moved{0};
};

/// A button of 200 × 100 units in the middle of the screen, at (270, 480) in pixels, with a label over it.
constexpr const char* ButtonJson = R"({"name": "Button", "components": {"RectTransform": {"sizeDelta": [200, 100]},
    "Image": {}, "Button": {"targetGraphic": "."}},
    "children": [{"name": "Label", "components": {"RectTransform": {"anchorMin": 0, "anchorMax": 1,
        "sizeDelta": 0}, "Text": {"text": "Go"}}}]})";
constexpr Vec2 Middle{270, 480};

class EventSystemTest : public UiTest {
protected:
    // The argument is the JSON of the Canvas component. The subscription has no end of its own and
    // captures the fixture, so the button must not be clicked once the fixture is gone.
    Ref<Button> SpawnButton(const std::string& canvas = "{}") {
        SpawnCanvas(ButtonJson, canvas);
        const Ref<Button> button = Find<Button>("Button");
        button->OnClick.Subscribe(Lifetime::Forever(), [this] { ++clicks; });
        return button;
    }
    int clicks = 0;
};

TEST_F(EventSystemTest, AClickOnALabelBubblesToItsButton) {
    SpawnButton();
    // The raycast names the graphic that was hit, while the tap target is the object that would
    // take the click.
    EXPECT_EQ(EventSystem::Raycast(Middle)->GetObject().Name(), "Label");
    EXPECT_EQ(EventSystem::TapTargetAt(Middle)->Name(), "Button");
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    // The button is 100 pixels wide, from x = 220 to 320, so 330 just misses it.
    Tap({Middle.x + 60, Middle.y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressesBubbleToTheNearestHandlerAndReleasesGoWhereThePressWent) {
    SpawnCanvas(R"({"name": "Panel", "components": {"RectTransform": {"sizeDelta": 600}},
        "children": [{"name": "Icon", "components": {"RectTransform": {}, "Image": {}}}]})");
    const Ref<Listener> listener = FindObject("Panel")->AddComponent<Listener>();
    Post(Phase::Down, Middle);
    EXPECT_EQ(listener->downs, 1);
    // The panel spans 300 pixels around the middle, so this release is well outside it and still
    // reaches the listener that took the press.
    Post(Phase::Up, {0, 0});
    EXPECT_EQ(listener->ups, 1);
}

TEST_F(EventSystemTest, ADragThatAParentTakesOverCancelsTheClick) {
    SpawnButton();
    const Ref<Dragger> dragger = FindObject("Canvas")->AddComponent<Dragger>();
    Post(Phase::Down, Middle);
    Post(Phase::Move, Middle + Vec2(5, 0));
    EXPECT_EQ(dragger->begins, 0);
    Post(Phase::Move, Middle + Vec2(30, 0));
    Post(Phase::Move, Middle + Vec2(54, 10));
    EXPECT_EQ(dragger->begins, 1);
    // Movement counts from the last position before the drag began, not from the press: 30 - 5 =
    // 25 when it begins, then (24, 10), which makes (49, 10).
    EXPECT_EQ(dragger->moved, Vec2(49, 10));
    // The pointer is back over the button, but once a drag has begun the release ends it and no
    // click follows.
    Post(Phase::Up, Middle);
    EXPECT_EQ(dragger->ends, 1);
    EXPECT_EQ(clicks, 0);

    // Below the threshold a wobbly tap is still a click.
    Post(Phase::Down, Middle);
    Post(Phase::Move, Middle + Vec2(4, 4));
    Post(Phase::Up, Middle + Vec2(4, 4));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dragger->begins, 1);
}

TEST_F(EventSystemTest, ATransparentButtonStillTakesTouches) {
    SpawnButton(R"({"sortOrder": 1})");
    // Neither the image's own alpha nor the group's matters to hit testing, so invisible graphics
    // can serve as touch areas. To let touches through, a group has to stop blocking raycasts.
    Find<Image>("Button")->SetAlpha(0);
    FindObject("Canvas")->AddComponent<CanvasGroup>()->SetAlpha(0);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AClickChecksInteractableWhenItHappens) {
    const Ref<Button> button = SpawnButton();
    Post(Phase::Down, Middle);
    // Interactable is read at the release. Switching it off after the press prevents the click,
    // and in the second round a press made while it was off still clicks because it is on again by
    // then.
    button->SetInteractable(false);
    Post(Phase::Up, Middle);
    EXPECT_EQ(clicks, 0);

    Post(Phase::Down, Middle);
    button->SetInteractable(true);
    Post(Phase::Up, Middle);
    EXPECT_EQ(clicks, 1);

    const Ref<CanvasGroup> group = FindObject("Canvas")->AddComponent<CanvasGroup>();
    // The button's own flag is still on here, so a group above can disable it alone.
    group->SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonShowsPressedAndDisabledByTintOrSprite) {
    Content::AddFile("ui/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
    const Ref<Button> tinted = SpawnButton();
    const Ref<Object> swapped =
        Spawn(R"({"name": "Swap", "components": {"RectTransform": {"anchoredPosition": [0, 400]},
        "Image": {},
        "Button": {"targetGraphic": ".", "transition": "SpriteSwap", "pressedSprite": "ui/dot.svg"}}})");
    // It was spawned outside any canvas and needs one to be laid out and touched. As the later
    // child it is drawn after the first button, whose vertices stay at the front of the list for
    // tintNow.
    swapped->GetTransform().SetParent(FindObject("Canvas")->GetTransform());
    const auto tintNow = [&] {
        // Brings the layout up to date without running a frame, so the tint is read straight after
        // each posted event.
        UiLayout::Refresh();
        return UiDrawing::BuildOverlay().vertices.front().color;
    };
    const uint32_t normal = tintNow();
    Post(Phase::Down, Middle);
    const uint32_t pressed = tintNow();
    EXPECT_NE(pressed, normal);
    // Sliding off the button while pressed shows it unpressed again.
    Post(Phase::Move, {0, 0});
    EXPECT_EQ(tintNow(), normal);
    Post(Phase::Up, {0, 0});
    tinted->SetInteractable(false);
    EXPECT_EQ(tintNow() >> 24, 128u);

    const Ref<Image> image = swapped->GetComponent<Image>();
    const Vec2 center = EventSystem::ScreenCenter(*swapped);
    // The preferred size tells which sprite is showing: zero without a sprite, 8 with the dot. The
    // dot has no shapes, so its size is the only sign of the swap.
    EXPECT_EQ(image->PreferredSize(), Vec2(0));
    Post(Phase::Down, center);
    UiLayout::Refresh();
    EXPECT_EQ(image->PreferredSize(), Vec2(8));
    Post(Phase::Up, center);
    UiLayout::Refresh();
    EXPECT_EQ(image->PreferredSize(), Vec2(0));
}

TEST_F(EventSystemTest, TheTopCanvasTakesTouchesAndAGroupCanLetThemThrough) {
    SpawnButton();
    const Ref<Object> cover = Spawn(R"({"name": "Cover", "components": {"RectTransform": {}, "Canvas": {"sortOrder": 5},
        "CanvasGroup": {"alpha": 0}}, "children": [{"name": "Curtain", "components": {"RectTransform": {
            "anchorMin": 0, "anchorMax": 1, "sizeDelta": 0}, "Image": {}}}]})");
    Tap(Middle);
    EXPECT_EQ(clicks, 0);
    // Nothing at or above the curtain handles clicks, so the graphic that was hit is itself the
    // target that takes the tap.
    EXPECT_EQ(EventSystem::TapTargetAt(Middle)->Name(), "Curtain");

    cover->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    // Sort order beats the order in which the canvases came.
    cover->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    cover->GetComponent<Canvas>()->SetSortOrder(-1);
    Tap(Middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, InactiveObjectsTakeNoTouchesAndCostNoLayout) {
    SpawnButton();
    const Ref<Object> button = FindObject("Button");
    const Ref<Listener> listener = button->AddComponent<Listener>();
    RunFrames(2);
    // One pass for each of the two frames. The count must then stay at 2 through three more frames
    // and a tap, because an inactive object is left out of layout.
    EXPECT_EQ(listener->layouts, 2);

    button->SetActive(false);
    RunFrames(3);
    Tap(Middle);
    EXPECT_EQ(listener->layouts, 2);
    EXPECT_EQ(clicks, 0);
    // The label is a child of the inactive button, so it cannot be hit either and there is no
    // target at all.
    EXPECT_FALSE(EventSystem::TapTargetAt(Middle));
}

TEST_F(EventSystemTest, ASliderFollowsPressAndDragInWholeNumbers) {
    SpawnCanvas(R"({"name": "Slider", "components": {"RectTransform": {"sizeDelta": [400, 40]},
        "Image": {}, "Slider": {"minValue": 0, "maxValue": 10, "wholeNumbers": true, "fillRect": "Fill"}},
        "children": [{"name": "Fill", "components": {"RectTransform": {"sizeDelta": 0}, "Image": {}}}]})");
    const Ref<Slider> slider = Find<Slider>("Slider");
    std::vector<float> changes;
    slider->OnValueChanged.Subscribe(Lifetime::Forever(), [&](float value) { changes.push_back(value); });
    // The slider spans 200 pixels from x = 170.
    Post(Phase::Down, {170 + 50, 480});
    Post(Phase::Move, {170 + 50 + 3, 480});
    Post(Phase::Move, {170 + 140, 480});
    Post(Phase::Move, {500, 480});
    Post(Phase::Up, {500, 480});
    // The press at 50 of 200 pixels is 2.5, which rounds up to 3. Moving on to 2.65 rounds to 3
    // again and reports nothing, 140 pixels give 7, and x = 500 lies beyond the end and is held at
    // 10.
    EXPECT_THAT(changes, testing::ElementsAre(3, 7, 10));
    // At the maximum the slider has stretched the fill over its whole track, although the JSON
    // gives it no size.
    EXPECT_EQ(Find<RectTransform>("Fill")->ScreenRect(), (Rect{170, 470, 200, 20}));

    // A NaN compares false with everything, so a clamp made of comparisons alone could keep it; it
    // has to end up as 0 here.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(EventSystemTest, FillAndAlphaAreClampedWithNanAsZero) {
    SpawnCanvas(R"({"name": "Bar", "components": {"RectTransform": {}, "Image": {"type": "Filled"},
        "CanvasGroup": {}}})");
    const Ref<Image> bar = Find<Image>("Bar");
    const Ref<CanvasGroup> group = Find<CanvasGroup>("Bar");
    // Pairs of the value given and the value kept. A NaN that slipped through would fail the
    // check, as it never equals anything.
    const float cases[][2] = {{std::nanf(""), 0}, {-0.5f, 0}, {0.25f, 0.25f}, {3, 1}};
    for (const auto& [given, kept] : cases) {
        bar->SetFillAmount(given);
        bar->SetAlpha(given);
        group->SetAlpha(given);
        EXPECT_EQ(bar->FillAmount(), kept);
        EXPECT_EQ(bar->Alpha(), kept);
        EXPECT_EQ(group->Alpha(), kept);
    }
}

TEST_F(EventSystemTest, AFocusedInputFieldTakesTypedTextUntilEnter) {
    SpawnCanvas(R"({"name": "Field", "components": {"RectTransform": {"sizeDelta": [400, 80]}, "Image": {},
        "InputField": {"textComponent": "Typed", "placeholder": "Hint", "characterLimit": 5}},
        "children": [{"name": "Typed", "components": {"RectTransform": {}, "Text": {}}},
                     {"name": "Hint", "components": {"RectTransform": {}, "Text": {"text": "Code"}}}]})");
    const Ref<InputField> field = Find<InputField>("Field");
    std::vector<std::string> ended;
    field->OnEndEdit.Subscribe(Lifetime::Forever(), [&](const std::string& text) { ended.push_back(text); });
    // Text that arrives while no field has the focus is dropped, not saved for the next field that
    // gets it. The frame lets it be handled before the tap.
    TextInput::PostText("lost");
    RunFrames();
    EXPECT_EQ(field->GetText(), "");

    Tap(Middle);
    EXPECT_TRUE(TextInput::IsWanted());
    // The placeholder goes as soon as the field has the focus, while the text is still empty.
    EXPECT_FALSE(Find<Text>("Hint")->IsEnabled());
    // Posts are handled in order within one frame. Backspace removes the whole é, which is two
    // bytes in UTF-8, leaving "12"; adding "3456" would make six characters, and the limit of 5
    // cuts the last.
    TextInput::PostText("12é");
    TextInput::PostKey(TextInput::Key::Backspace);
    TextInput::PostText("3456");
    RunFrames();
    EXPECT_EQ(field->GetText(), "12345");
    EXPECT_EQ(Find<Text>("Typed")->GetText(), "12345");

    // Enter reports the text once and gives up the focus, after which no text is wanted any more.
    TextInput::PostKey(TextInput::Key::Enter);
    RunFrames();
    EXPECT_THAT(ended, testing::ElementsAre("12345"));
    EXPECT_FALSE(TextInput::IsWanted());
}

}  // namespace
}  // namespace engine
