/*
 * Turns an object's pose and lens settings into view and projection matrices, and converts between
 * world points and screen pixels with them. Enabled cameras sit in the render registry, where
 * Main() looks for one. Shake impulses are stored with their start time and summed on demand in
 * ShakeOffset(), which ViewMatrix() adds to the eye, so both conversions follow the shake too.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_texture.h"

namespace engine {

CONTENT_TYPE(Camera);

void Camera::Fields(FieldList& fields) {
    fields.Optional("projection", projection);
    fields.Optional("fieldOfView", fieldOfView, Between(1, 179));
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("nearClip", nearClip, AtLeast(0.001f));
    fields.Optional("farClip", farClip, AtLeast(0.01f));
    fields.Optional("clear", clear);
    fields.Optional("backgroundColor", backgroundColor);
    fields.Optional("depth", depth);
    fields.Optional("targetTexture", targetTexture);
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : GetRenderRegistry().cameras) {
        // On equal depths the camera found first stays: depths 0, -1, -1 give the second one.
        if (camera->targetTexture || (main && main->depth <= camera->depth)) continue;
        main = camera;
    }
    return main;
}

void Camera::SetClipPlanes(float nearDistance, float farDistance) {
    nearClip = std::max(nearDistance, 0.001f);
    // Measured from the clamped near plane, so the range can't collapse or turn round: near 5 with
    // far 2 becomes 5 and 5.01.
    farClip = std::max(farDistance, nearClip + 0.01f);
}

Vec2 Camera::TargetSize() const {
    if (targetTexture) return targetTexture->Size();
    return App().screen.Size();
}

float Camera::Aspect() const {
    const Vec2 size = TargetSize();
    return size.y > 0 ? size.x / size.y : 1;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    const Vec3 eye = transform.Position() + ShakeOffset();
    // Eye and target shift together, so a shake moves the view without turning it.
    return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (projection == Projection::Orthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // A point with w of 0 has no projection and lands in the middle of the target. In perspective,
    // a point behind the camera has a negative w and comes out mirrored, so callers should check
    // that z is positive.
    const Vec2 device = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(device + 1.f) / 2.f * TargetSize(), view.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec2 device = screen / TargetSize() * 2.f - 1.f;
    // Unprojecting one point on each clip plane serves both projections. The ray therefore starts
    // on the near plane, not at the eye, and both points need dividing by their w.
    const Mat4 toWorld = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const Vec4 nearPoint = toWorld * Vec4(device, -1, 1);
    const Vec4 farPoint = toWorld * Vec4(device, 1, 1);
    const Vec3 origin = Vec3(nearPoint) / nearPoint.w;
    return {origin, Normalized(Vec3(farPoint) / farPoint.w - origin)};
}

void Camera::AddImpulse(Vec3 amplitude, float duration, float frequency) {
    // The minimum duration keeps the division in ShakeOffset() away from zero.
    impulses.push_back({amplitude, std::max(duration, 0.01f), frequency, Clock::Time()});
}

Vec3 Camera::ShakeOffset() const {
    const double now = Clock::Time();
    // Finished impulses are dropped here, on reading, which is why the list is mutable in a const
    // method.
    std::erase_if(impulses, [&](const Impulse& impulse) { return now - impulse.start >= impulse.duration; });
    Vec3 offset(0);
    for (const Impulse& impulse : impulses) {
        const float age = static_cast<float>(now - impulse.start);
        // A swing that starts at rest and dies away; by the end it is down to a hundredth of a percent.
        const float envelope = std::exp(-9 * age / impulse.duration);
        // With frequency 15 and duration 0.5, the first peak comes at 1/60 s, where the envelope
        // is still about 0.74.
        offset += impulse.amplitude * envelope * std::sin(2 * Pi * impulse.frequency * age);
    }
    return GetTransform().Rotation() * offset;
}

void Camera::OnEnable() {
    RenderRegistry::Enter(GetRenderRegistry().cameras, this);
}

void Camera::OnDisable() {
    RenderRegistry::Leave(GetRenderRegistry().cameras, this);
}

}  // namespace engine
