/*
 * Collects pointer events between frames and releases them as one batch per frame. `Post` fills
 * one list; the frame stage swaps it into the other and replays it, so position, button and
 * samples stay the same until the next batch.
 */
#include "engine/input/pointer_input.h"

#include <vector>

#include "engine/core/frame_stage.h"
#include "engine/core/launch_state.h"

namespace engine {
namespace {

struct PointerState {
    std::vector<PointerInput::Sample> posted;
    std::vector<PointerInput::Sample> thisFrame;
    Vec2 position{0};
    bool pressed = false;
    bool multiTouch = true;
};

PointerState& State() {
    return LaunchState<PointerState>();
}

void TakePostedEvents() {
    PointerState& state = State();
    // The swap leaves last frame's samples in `posted`, so the clear below must follow or they
    // would come back next frame.
    state.thisFrame.swap(state.posted);
    state.posted.clear();
    for (const PointerInput::Sample& sample : state.thisFrame) {
        state.position = sample.position;
        // A move keeps the button as it was. Down, Move and Up in one frame end with `pressed`
        // false.
        if (sample.phase != PointerInput::Phase::Move) state.pressed = sample.phase == PointerInput::Phase::Down;
    }
}

// Before everything else at that stage, so that finished requests already see this frame's pointer.
ENGINE_FRAME_STAGE(Messages, TakePostedEvents, -100);

}  // namespace

void PointerInput::Post(Phase phase, Vec2 position) {
    State().posted.push_back({phase, position});
}

Vec2 PointerInput::Position() {
    return State().position;
}

bool PointerInput::IsPressed() {
    return State().pressed;
}

std::span<const PointerInput::Sample> PointerInput::ThisFrame() {
    return State().thisFrame;
}

bool PointerInput::IsMultiTouchEnabled() {
    return State().multiTouch;
}

void PointerInput::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

}  // namespace engine
