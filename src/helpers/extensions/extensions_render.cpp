/*
 * Tweens blend shape weights and draws gizmo lines of a given pixel width. The DoBlendShape
 * overloads come down to BlendShapeTween and differ in the easing they set and in whether the
 * index defaults to 0. DrawLine gets its strokes from DrawLineStrokes, which shifts the line's
 * ends on the screen and carries them back to the world with ScreenToWorldPoint.
 */
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "helpers/extensions/extensions.h"

namespace {

using engine::Vec2;
using engine::Vec3;

engine::Tween BlendShapeTween(engine::MeshRenderer& renderer, int index, float endValue, float duration) {
    engine::MeshRenderer* target = &renderer;
    // Both lambdas hold a plain pointer, so the renderer must exist whenever they run. Passing it
    // last makes it the tween's target.
    return engine::Tween::To<float>([target, index] { return target->BlendShapeWeight(index); },
                                    [target, index](float weight) { target->SetBlendShapeWeight(index, weight); },
                                    endValue, duration, renderer);
}

/// The point on the camera's line of sight through a screen point that lies `depth` metres ahead of the camera.
Vec3 ScreenToWorldPoint(const engine::Camera& camera, Vec2 screen, float depth) {
    const engine::Ray ray = camera.ScreenPointToRay(screen);
    const engine::Mat4 view = camera.ViewMatrix();
    // A fourth component of 1 lets the view matrix move the point; the 0 below keeps the direction
    // free of that shift.
    const float originDepth = (view * engine::Vec4(ray.origin, 1)).z;
    const float depthPerMetre = (view * engine::Vec4(ray.direction, 0)).z;
    // If the ray starts at depth 0.3 and gains 0.8 per metre, reaching depth 2.3 takes 2.5 metres
    // along it.
    return ray.origin + ray.direction * ((depth - originDepth) / depthPerMetre);
}

}  // namespace

engine::MeshRenderer& Extensions::DoBlendShape(engine::MeshRenderer& renderer, int index, float endValue,
                                               float duration, std::optional<engine::Curve> curve) {
    const engine::Curve ease = curve ? std::move(*curve) : engine::Curve::Linear(0, 0, 1, 1);
    BlendShapeTween(renderer, index, endValue, duration).SetEase(ease);
    return renderer;
}

engine::MeshRenderer& Extensions::DoBlendShape(engine::MeshRenderer& renderer, float endValue, float duration,
                                               std::optional<engine::Curve> curve) {
    return DoBlendShape(renderer, 0, endValue, duration, std::move(curve));
}

engine::MeshRenderer& Extensions::DoBlendShape(engine::MeshRenderer& renderer, int index, float endValue,
                                               float duration, engine::Ease ease) {
    BlendShapeTween(renderer, index, endValue, duration).SetEase(ease);
    return renderer;
}

engine::MeshRenderer& Extensions::DoBlendShape(engine::MeshRenderer& renderer, float endValue, float duration,
                                               engine::Ease ease) {
    return DoBlendShape(renderer, 0, endValue, duration, ease);
}

std::vector<std::pair<Vec3, Vec3>> Extensions::DrawLine(Vec3 from, Vec3 to, float width) {
    std::vector<std::pair<Vec3, Vec3>> lines = DrawLineStrokes(from, to, width);
    for (const auto& [start, end] : lines) engine::Gizmos::Line(start, end, engine::Color::White());
    return lines;
}

std::vector<std::pair<Vec3, Vec3>> Extensions::DrawLineStrokes(Vec3 from, Vec3 to, float width) {
    // A width of 2.5 gives three strokes; zero and negative widths give none.
    const int count = engine::ToInt(std::ceil(width));
    if (count <= 0) return {};
    // Returning here needs no camera, and keeps `count - 1` below from being a zero divisor.
    if (count == 1) return {{from, to}};
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error("Camera.current is null");
        return {};
    }
    const Vec3 start = camera->WorldToScreenPoint(from);
    const Vec3 end = camera->WorldToScreenPoint(to);
    const Vec2 along = engine::Normalized(Vec2(end) - Vec2(start));
    // A quarter turn of the screen direction: (1, 0) becomes (0, -1).
    const Vec2 across(along.y, -along.x);
    std::vector<std::pair<Vec3, Vec3>> lines;
    for (int i = 0; i < count; ++i) {
        // Shares run from -0.5 to 0.5. For a width of 4 the offsets are about -1.98, -0.66, 0.66
        // and 1.98 pixels.
        const float share = static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f;
        const Vec2 offset = across * (0.99f * width * share);
        // Each end goes back at its own depth, so a line running away from the camera keeps its
        // slant.
        lines.emplace_back(ScreenToWorldPoint(*camera, Vec2(start) + offset, start.z),
                           ScreenToWorldPoint(*camera, Vec2(end) + offset, end.z));
    }
    return lines;
}
