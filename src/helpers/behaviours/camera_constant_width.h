#pragma once

#include "engine/render/camera.h"

/// Keeps the camera's view as wide as on the reference screen, whatever the shape of the screen: it sets the field
/// of view, or the orthographic size, every frame. `widthOrHeight` 1 keeps the camera's own height instead, and values
/// between blend the two. With `expand` the view never narrows below the camera's own: a screen wider than the
/// reference keeps the camera's height and shows more at the sides.
class CameraConstantWidth final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec2 defaultResolution{1080, 1920};  ///< The reference screen, in pixels.
    float widthOrHeight = 0;                     ///< 0..1.
    bool expand = false;
    engine::Ref<engine::Camera> cam;
    float initialSize = 0;
    float targetAspect = 0;     ///< Width over height of the reference screen.
    float initialFov = 0;       ///< Degrees, vertical.
    float horizontalFov = 120;  ///< Degrees.
};
