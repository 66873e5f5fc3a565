#pragma once

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

/// Turns the pointer events on its object, an input surface laid over the screen, into touches, releases and drags.
/// Buttons above the surface keep their own touches. Nothing is raised while the scene has no main camera.
class InputSystem : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::DragHandler {
public:
    void Fields(engine::FieldList& fields) override;

    /// The scene's main camera, looked up again whenever the cached one is missing or gone.
    engine::Ref<engine::Camera> MainCamera();
    bool IsCameraIncluded();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    /// Raises `OnDragAction` with the movement since the pointer's previous event, in fractions of the screen.
    void OnDrag(const engine::PointerEvent& event) override;

    /// Polls the pointer instead: its movement this frame while held, in fractions of the screen; zero once it is
    /// let go.
    engine::Vec2 GetNormalizedDragInput();

    engine::Event<> OnTouch;
    engine::Event<> OnRelease;
    engine::Event<engine::Vec2> OnDragAction;

protected:
    void OnStart() override;

private:
    bool multiTouchEnabled = true;
    engine::Ref<engine::Camera> mainCamera;
    // The polled drag, in screen pixels.
    engine::Vec3 previousMousePosition{0};
    engine::Vec3 currentMousePosition{0};
    engine::Vec3 deltaMousePosition{0};
};
