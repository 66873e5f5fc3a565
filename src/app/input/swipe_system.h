#pragma once

#include "app/input/input_system.h"
#include "app/input/swipe_data.h"

/// Classes each press and release on the input surface as a swipe, in eight directions and in four, and raises both
/// on every release, also when the class is `None`. Note the crossing: the eight-way class goes out on `OnFourSwipe`
/// and the four-way class on `OnEightSwipe`.
class SwipeSystem final : public engine::Component {
public:
    SwipeSystem();
    void Inject(engine::Container& container) override;

    SwipeData GetSwipeData(SwipeDirection direction) const;

    engine::Event<SwipeData> OnFourSwipe;
    engine::Event<SwipeData> OnEightSwipe;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTouch();
    void OnRelease();
    void DetectSwipe();

    engine::Ref<InputSystem> _inputSystem;
    // Screen pixels.
    engine::Vec3 _startTouchPosition{0};
    engine::Vec3 _endTouchPosition{0};
};
