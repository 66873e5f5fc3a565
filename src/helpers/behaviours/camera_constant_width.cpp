/*
 * Refits the camera every frame from measurements taken once. OnCreate finds the camera and
 * OnStart records its view; OnUpdate then computes from those records, not from its own last
 * result, so corrections don't pile up.
 */
#include "helpers/behaviours/camera_constant_width.h"

#include <algorithm>
#include <cmath>

#include "engine/prelude.h"

CONTENT_TYPE(CameraConstantWidth);

namespace {

float Degrees(float radians) {
    return radians * 180 / engine::Pi;
}

/// Half the angle, in radians, of a view of `degrees`.
float HalfRadians(float degrees) {
    return degrees * engine::Pi / 360;
}

}  // namespace

void CameraConstantWidth::Fields(engine::FieldList& fields) {
    fields.Optional("defaultResolution", defaultResolution);
    fields.Optional("widthOrHeight", widthOrHeight, engine::Between(0, 1));
    fields.Optional("expand", expand);
}

void CameraConstantWidth::OnCreate() {
    cam = RequireComponent<engine::Camera>();
}

void CameraConstantWidth::OnStart() {
    initialSize = cam->OrthographicSize();
    targetAspect = defaultResolution.x / defaultResolution.y;
    initialFov = cam->FieldOfView();
    // Aspect scales the tangent of the half angle, not the angle itself, hence the way through tan
    // and atan.
    horizontalFov = Degrees(2 * std::atan(std::tan(HalfRadians(initialFov)) * targetAspect));
}

void CameraConstantWidth::OnUpdate() {
    const float t = engine::Clamp01(widthOrHeight);
    const float aspect = cam->Aspect();
    if (cam->GetProjection() == engine::Projection::Orthographic) {
        // With a size of 5, a reference of 0.5625 and a screen of 0.45 this gives 6.25, so the
        // half width stays 2.8125.
        const float constantWidthSize = initialSize * targetAspect / aspect;
        const float size = constantWidthSize + (initialSize - constantWidthSize) * t;
        // On a 0.75 screen the blend at weight 0 gives 3.75; `expand` holds it at 5.
        cam->SetOrthographicSize(expand ? std::max(size, initialSize) : size);
    } else {
        const float constantWidthFov = Degrees(2 * std::atan(std::tan(HalfRadians(horizontalFov)) / aspect));
        const float fov = constantWidthFov + (initialFov - constantWidthFov) * t;
        cam->SetFieldOfView(expand ? std::max(fov, initialFov) : fov);
    }
}
