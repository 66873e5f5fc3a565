/*
 * Offers the pointer in two independent ways. The handlers forward events from the input surface
 * to subscribers as long as a main camera is found, while GetNormalizedDragInput polls the
 * pointer, asks for no camera and keeps its positions between calls. Both give movement as a share
 * of the screen, so equal shares mean equal values at any resolution.
 */
#include "app/input/input_system.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/input/pointer_input.h"

namespace {

using PointerPhase = engine::PointerInput::Phase;

bool HappenedThisFrame(PointerPhase phase) {
    return std::ranges::any_of(engine::PointerInput::ThisFrame(),
                               [phase](const auto& sample) { return sample.phase == phase; });
}

engine::Vec2 ShareOfScreen(engine::Vec2 pixels) {
    return pixels / engine::App().screen.Size();
}

}  // namespace

void InputSystem::Fields(engine::FieldList& fields) {
    fields.Optional("multiTouchEnabled", multiTouchEnabled);
}

void InputSystem::OnStart() {
    engine::PointerInput::SetMultiTouchEnabled(multiTouchEnabled);
}

engine::Ref<engine::Camera> InputSystem::MainCamera() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    return mainCamera;
}

bool InputSystem::IsCameraIncluded() {
    return static_cast<bool>(MainCamera());
}

void InputSystem::OnPointerDown(const engine::PointerEvent& /*event*/) {
    if (IsCameraIncluded()) OnTouch.Raise();
}

void InputSystem::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (IsCameraIncluded()) OnRelease.Raise();
}

void InputSystem::OnDrag(const engine::PointerEvent& event) {
    if (IsCameraIncluded()) OnDragAction.Raise(ShareOfScreen(event.delta));
}

engine::Vec2 InputSystem::GetNormalizedDragInput() {
    const engine::Vec3 position(engine::PointerInput::Position(), 0);
    // A press only sets the point to measure from, so the jump from the last release to a new
    // touch does not count as movement.
    if (HappenedThisFrame(PointerPhase::Down)) {
        previousMousePosition = position;
    } else if (engine::PointerInput::IsPressed()) {
        currentMousePosition = position;
        // On a screen 1000 pixels wide, moving from x 200 to x 250 between two calls gives a delta
        // of 50, returned as 0.05.
        deltaMousePosition = currentMousePosition - previousMousePosition;
        previousMousePosition = currentMousePosition;
    } else if (HappenedThisFrame(PointerPhase::Up)) {
        // The return below also runs on frames without a touch, so a delta left uncleared here
        // would be reported again on each of them.
        previousMousePosition = currentMousePosition = deltaMousePosition = engine::Vec3(0);
    }
    return ShareOfScreen(engine::Vec2(deltaMousePosition));
}

CONTENT_TYPE(InputSystem);
