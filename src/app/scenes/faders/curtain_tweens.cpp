/*
 * Builds the tweens that curtain animations share and does the position arithmetic behind them.
 * Each helper wraps a getter and a setter in a tween and passes it through `Curtain`, which
 * exempts it from the global pause. Position tweens write through `SetAnchoredPosition`, so the
 * anchored position and the transform move together at each step.
 */
#include "app/scenes/faders/curtain_tweens.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Varnel::SceneFader {

engine::Tween Curtain(engine::Tween tween) {
    tween.SetIgnorePauseAll();
    return tween;
}

engine::Tween FadeTo(engine::CanvasGroup& group, float alpha, float duration) {
    // The lambdas hold the group by reference, so it must outlive the tween. The same goes for the
    // component in the other helpers.
    return Curtain(engine::Tween::To<float>([&group] { return group.Alpha(); },
                                            [&group](float value) { group.SetAlpha(value); }, alpha, duration, group));
}

engine::Tween FadeTo(engine::Graphic& graphic, float alpha, float duration) {
    return Curtain(engine::Tween::To<float>([&graphic] { return graphic.Alpha(); },
                                            [&graphic](float value) { graphic.SetAlpha(value); }, alpha, duration,
                                            graphic));
}

engine::Tween FillTo(engine::Image& image, float amount, float duration) {
    return Curtain(engine::Tween::To<float>([&image] { return image.FillAmount(); },
                                            [&image](float value) { image.SetFillAmount(value); }, amount, duration,
                                            image));
}

engine::Tween AnchorPosXTo(engine::RectTransform& rect, float x, float duration) {
    return Curtain(engine::Tween::To<float>([&rect] { return rect.AnchoredPosition().x; },
                                            [&rect](float value) {
                                                // The other coordinate is read afresh at each step,
                                                // so an X tween and a Y tween can run on one
                                                // rectangle without undoing each other.
                                                SetAnchoredPosition(rect, {value, rect.AnchoredPosition().y});
                                            },
                                            x, duration, rect.GetTransform()));
}

engine::Tween AnchorPosYTo(engine::RectTransform& rect, float y, float duration) {
    return Curtain(engine::Tween::To<float>([&rect] { return rect.AnchoredPosition().y; },
                                            [&rect](float value) {
                                                SetAnchoredPosition(rect, {rect.AnchoredPosition().x, value});
                                            },
                                            y, duration, rect.GetTransform()));
}

engine::Tween MoveTo(engine::RectTransform& rect, engine::Vec3 world, float duration) {
    return Curtain(engine::Tween::To<engine::Vec2>([&rect] { return rect.AnchoredPosition(); },
                                                   [&rect](engine::Vec2 value) { SetAnchoredPosition(rect, value); },
                                                   AnchoredPositionAt(rect, world), duration, rect.GetTransform()));
}

engine::RectTransform& RectOf(const engine::Component& component) {
    return *component.RequireComponent<engine::RectTransform>();
}

void SetAnchoredPosition(engine::RectTransform& rect, engine::Vec2 position) {
    engine::Transform& transform = rect.GetTransform();
    // Taken before the new position is set, or it would come out as zero. Going from (10, 20) to
    // (30, 20) gives a change of (20, 0), so a local position of (5, 5, 2) becomes (25, 5, 2),
    // with its depth kept.
    const engine::Vec2 change = position - rect.AnchoredPosition();
    rect.SetAnchoredPosition(position);
    transform.SetLocalPosition(transform.LocalPosition() + engine::Vec3(change, 0));
}

engine::Vec2 AnchoredPositionAt(const engine::RectTransform& rect, engine::Vec3 world) {
    const engine::Transform& transform = rect.GetTransform();
    const engine::Ref<engine::Transform> parent = transform.Parent();
    // The world point is brought into the parent's space, where the local position is measured;
    // without a parent the two spaces are the same.
    const engine::Vec3 local = parent ? parent->ToLocal(world) : world;
    // The distance still to go is added to the current anchored position. With an anchored
    // position of (100, 50), a local position of (10, 0) and a target of (40, -20) in the parent,
    // the result is (130, 30).
    return rect.AnchoredPosition() + engine::Vec2(local - transform.LocalPosition());
}

}  // namespace Varnel::SceneFader
