/*
 * Posts pointer phases to an input surface and checks the events, the polled drag and the swipes
 * that come of them. The first fixture counts touches and releases and adds up the drag, and
 * leaves the camera to each test. The second builds on it with a camera and a swipe component, and
 * keeps the last swipe that each of its two events raised.
 */
#include <cmath>

#include "app/input/swipe_system.h"
#include "engine/input/pointer_input.h"
#include "engine/ui/ui_test.h"

namespace {

using Phase = engine::PointerInput::Phase;

/// A window 1080 pixels wide, with an input surface over the whole screen and a main camera.
class InputSystemTest : public UiTest {
protected:
    InputSystemTest() {
        SetScreen(1080, 1920);
        SpawnCanvas(R"({"name": "Surface", "components": {"RectTransform": {"anchorMin": 0, "anchorMax": 1,
            "sizeDelta": 0}, "Image": {"color": "#00000000"}, "InputSystem": {}}})");
        input = Find<InputSystem>("Surface");
        input->OnTouch.Subscribe(engine::Lifetime::Forever(), [this] { ++touches; });
        input->OnRelease.Subscribe(engine::Lifetime::Forever(), [this] { ++releases; });
        // Shares add up over every swipe of a test and are not reset, so `dragged` is the total
        // travel and not the last step.
        input->OnDragAction.Subscribe(engine::Lifetime::Forever(), [this](engine::Vec2 share) { dragged += share; });
    }

    engine::Ref<engine::Object> AddCamera() {
        const engine::Ref<engine::Object> camera = engine::Object::Create("Camera");
        camera->AddComponent<engine::Camera>();
        return camera;
    }

    /// Down, a move to the end and up, each in a frame of its own.
    void Swipe(engine::Vec2 from, engine::Vec2 to) {
        Post(Phase::Down, from);
        Post(Phase::Move, to);
        // Lifted where the move ended, so the up adds no travel of its own.
        Post(Phase::Up, to);
    }

    engine::Ref<InputSystem> input;
    int touches = 0, releases = 0;
    engine::Vec2 dragged{0};
};

TEST_F(InputSystemTest, WithoutAMainCameraThePointerRaisesNothing) {
    Swipe({500, 900}, {600, 900});
    EXPECT_EQ(touches + releases, 0);
    EXPECT_EQ(dragged, engine::Vec2(0));

    const engine::Ref<engine::Object> camera = AddCamera();
    Swipe({500, 900}, {600, 900});
    // Still 1 after two swipes: the one made without a camera was dropped, not held until a camera
    // came.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(releases, 1);

    camera->Destroy();
    RunFrames();
    Swipe({500, 900}, {600, 900});
    EXPECT_EQ(touches, 1) << "the cached camera is gone";
    AddCamera();
    Swipe({500, 900}, {600, 900});
    EXPECT_EQ(touches, 2) << "a new main camera is found";
}

TEST_F(InputSystemTest, ADragIsReportedInSharesOfTheScreen) {
    AddCamera();
    // 54 of the window's 1080 pixels make a share of 0.05.
    Swipe({500, 900}, {554, 900});
    EXPECT_THAT(dragged, IsNear(engine::Vec2(0.05f, 0)));
}

TEST_F(InputSystemTest, PollingGivesThisFramesMovementWhileHeldAndZeroAfter) {
    Post(Phase::Down, {100, 100});
    EXPECT_EQ(input->GetNormalizedDragInput(), engine::Vec2(0));
    // Each axis is divided by its own side of the screen: 108 of 1080 across and 192 of 1920 along
    // the height both give 0.1.
    Post(Phase::Move, {208, 292});
    EXPECT_THAT(input->GetNormalizedDragInput(), IsNear(engine::Vec2(0.1f, 0.1f)));
    // A frame with no new post: the poll gives the movement of one frame, not the distance from
    // where the pointer went down.
    RunFrames();
    EXPECT_THAT(input->GetNormalizedDragInput(), IsNear(engine::Vec2(0))) << "held still";
    Post(Phase::Move, {316, 292});
    // This frame has a movement of 108 pixels; the result is dropped because the check that counts
    // is the next one, where the release must give zero and not this movement again.
    input->GetNormalizedDragInput();
    Post(Phase::Up, {316, 292});
    EXPECT_EQ(input->GetNormalizedDragInput(), engine::Vec2(0));
}

class SwipeSystemTest : public InputSystemTest {
protected:
    SwipeSystemTest() {
        // Without a main camera the input raises nothing, and no swipe would reach the component.
        AddCamera();
        // Bound before the swipe component is spawned, so that the container can already give the
        // input by then.
        engine::Scenes::CurrentContainer().BindInstance(input);
        swipes = SpawnComponent<SwipeSystem>("Swipes");
        swipes->OnFourSwipe.Subscribe(engine::Lifetime::Forever(), [this](SwipeData data) { four = data; });
        swipes->OnEightSwipe.Subscribe(engine::Lifetime::Forever(), [this](SwipeData data) { eight = data; });
    }

    engine::Ref<SwipeSystem> swipes;
    SwipeData four, eight;
};

TEST_F(SwipeSystemTest, EachReleaseIsClassedInEightWaysOnOneEventAndInFourOnTheOther) {
    struct Row {
        float degrees;
        SwipeDirection eightWays, fourWays;
    };
    // Exactly diagonal passes 0.707 for the straight direction tested first; 30 degrees does not pass 0.906.
    for (const Row& row : {Row{90, SwipeDirection::Up, SwipeDirection::Up},
                           {45, SwipeDirection::UpRight, SwipeDirection::Up},
                           {30, SwipeDirection::UpRight, SwipeDirection::Right},
                           {10, SwipeDirection::Right, SwipeDirection::Right},
                           {180, SwipeDirection::Left, SwipeDirection::Left},
                           {225, SwipeDirection::DownLeft, SwipeDirection::Down},
                           {-60, SwipeDirection::DownRight, SwipeDirection::Down}}) {
        // Angles start at the right and turn towards positive y, so 90 degrees ends 300 pixels up
        // from the centre. At -60 degrees the downward share is 0.866: below 0.906, hence
        // DownRight in eight ways, but above 0.707, hence Down in four.
        const float radians = glm::radians(row.degrees);
        const engine::Vec2 from{540, 960}, to = from + 300.f * engine::Vec2(std::cos(radians), std::sin(radians));
        Swipe(from, to);
        // The names run opposite to the number of directions: OnFourSwipe carries the eight-way
        // class and OnEightSwipe the four-way one.
        EXPECT_EQ(four.Direction, row.eightWays) << row.degrees << " degrees";
        EXPECT_EQ(eight.Direction, row.fourWays) << row.degrees << " degrees";
        EXPECT_EQ(four.StartPosition, from);
        EXPECT_EQ(eight.EndPosition, to);
    }
}

TEST_F(SwipeSystemTest, ATapIsASwipeOfNoDirectionAndADisabledSystemHearsNothing) {
    // Both start on a real direction, so the None found below must have been written by the tap.
    four.Direction = eight.Direction = SwipeDirection::Up;
    Post(Phase::Down, {300, 300});
    Post(Phase::Up, {300, 300});
    EXPECT_EQ(four.Direction, SwipeDirection::None);
    EXPECT_EQ(eight.Direction, SwipeDirection::None);

    swipes->SetEnabled(false);
    // Heard, this would be classed as Up; the None left by the tap shows that no event came.
    Swipe({300, 300}, {300, 800});
    EXPECT_EQ(four.Direction, SwipeDirection::None);
}

}  // namespace
