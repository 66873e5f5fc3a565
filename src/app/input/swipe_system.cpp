/*
 * Remembers where the pointer goes down and, on release, turns the vector from there to the
 * release point into two classes, one out of eight directions and one out of four. It hears the
 * input system only while enabled, and needs the injected reference before that. There is no
 * minimum length beyond the guard against zero, so a movement of one pixel is classed just like a
 * long one.
 */
#include "app/input/swipe_system.h"

#include <array>
#include <utility>

#include "engine/content/content_types.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/container.h"

namespace {

// The diagonals are left unnormalised, so that their test is x ± y above the threshold: within about 50 degrees of
// the diagonal. The straight directions, tested first, take everything within about 25 degrees of their axis.
const engine::Vec2 Up{0, 1};
const engine::Vec2 Down{0, -1};
const engine::Vec2 Right{1, 0};
const engine::Vec2 Left{-1, 0};
const engine::Vec2 UpRight{1, 1};
const engine::Vec2 UpLeft{-1, 1};
const engine::Vec2 DownRight{1, -1};
const engine::Vec2 DownLeft{-1, -1};

using Reference = std::pair<engine::Vec2, SwipeDirection>;

// Order matters, as the first match wins. A direction 10 degrees off vertical passes the test for
// Up and for a diagonal, so the straight directions have to stay ahead of the diagonals.
const std::array<Reference, 8> EightWays{{{Up, SwipeDirection::Up},
                                          {Down, SwipeDirection::Down},
                                          {Left, SwipeDirection::Left},
                                          {Right, SwipeDirection::Right},
                                          {UpRight, SwipeDirection::UpRight},
                                          {UpLeft, SwipeDirection::UpLeft},
                                          {DownLeft, SwipeDirection::DownLeft},
                                          {DownRight, SwipeDirection::DownRight}}};
// An exact diagonal has a dot product of about 0.7071 with two axes and passes the 0.707 threshold
// for both. Up and Down come first, so it is classed as vertical.
const std::array<Reference, 4> FourWays{{{Up, SwipeDirection::Up},
                                         {Down, SwipeDirection::Down},
                                         {Left, SwipeDirection::Left},
                                         {Right, SwipeDirection::Right}}};

template <size_t Count>
SwipeDirection Classify(engine::Vec2 direction, const std::array<Reference, Count>& references, float threshold) {
    for (const auto& [reference, name] : references) {
        if (glm::dot(direction, reference) > threshold) return name;
    }
    return SwipeDirection::None;
}

}  // namespace

SwipeSystem::SwipeSystem() {
    // Each event starts with one handler that does nothing.
    OnFourSwipe.Subscribe(this, [](SwipeData) {});
    OnEightSwipe.Subscribe(this, [](SwipeData) {});
}

void SwipeSystem::Inject(engine::Container& container) {
    _inputSystem = container.Resolve<InputSystem>();
}

void SwipeSystem::OnEnable() {
    _inputSystem->OnTouch.Subscribe(this, &SwipeSystem::OnTouch);
    _inputSystem->OnRelease.Subscribe(this, &SwipeSystem::OnRelease);
}

void SwipeSystem::OnDisable() {
    // Without an input system there is nothing to unsubscribe from, and the empty reference must
    // not be followed.
    if (!_inputSystem) return;
    _inputSystem->OnTouch.Unsubscribe(this);
    _inputSystem->OnRelease.Unsubscribe(this);
}

void SwipeSystem::OnTouch() {
    _startTouchPosition = engine::Vec3(engine::PointerInput::Position(), 0);
}

void SwipeSystem::OnRelease() {
    _endTouchPosition = engine::Vec3(engine::PointerInput::Position(), 0);
    DetectSwipe();
}

void SwipeSystem::DetectSwipe() {
    engine::Vec2 direction(_endTouchPosition.x - _startTouchPosition.x, _endTouchPosition.y - _startTouchPosition.y);
    const float length = glm::length(direction);
    // A tap without movement has length zero. Keeping the zero vector avoids dividing by it, and
    // since no dot product then exceeds a threshold, the class is None.
    direction = length > 0.00001f ? direction / length : engine::Vec2(0);
    // A drag of 30 pixels right and 40 up becomes (0.6, 0.8). Eight ways: Up gives 0.8, too
    // little, but UpRight gives 1.4 and matches. Four ways: Up's 0.8 is above 0.707, so the class
    // is Up.
    const SwipeDirection eightWay = Classify(direction, EightWays, 0.906f);
    const SwipeDirection fourWay = Classify(direction, FourWays, 0.707f);
    OnFourSwipe.Raise(GetSwipeData(eightWay));
    OnEightSwipe.Raise(GetSwipeData(fourWay));
}

SwipeData SwipeSystem::GetSwipeData(SwipeDirection direction) const {
    return {.StartPosition = {_startTouchPosition.x, _startTouchPosition.y},
            .EndPosition = {_endTouchPosition.x, _endTouchPosition.y},
            .Direction = direction};
}

CONTENT_TYPE(SwipeSystem);
