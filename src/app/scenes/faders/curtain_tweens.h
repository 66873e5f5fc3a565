#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Component;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace Varnel::SceneFader {

// Tweens of the curtain. They all ignore `Tweens::PauseAll`, so that a paused battle never freezes a scene change.

/// Marks a tween made elsewhere as one of the curtain's.
engine::Tween Curtain(engine::Tween tween);

/// The group's alpha; the group is the target.
engine::Tween FadeTo(engine::CanvasGroup& group, float alpha, float duration);
/// The graphic's colour alpha; the graphic is the target.
engine::Tween FadeTo(engine::Graphic& graphic, float alpha, float duration);
/// The image's fill amount; the image is the target.
engine::Tween FillTo(engine::Image& image, float amount, float duration);
// One coordinate of the anchored position, in canvas units; the rectangle's transform is the target.
engine::Tween AnchorPosXTo(engine::RectTransform& rect, float x, float duration);
engine::Tween AnchorPosYTo(engine::RectTransform& rect, float y, float duration);
/// Moves the rectangle's pivot to a world position, which on an overlay canvas is in screen pixels, by changing its
/// anchored position, since the layout owns the transform's position. The end is worked out now, from where the
/// rectangle stands. The transform is the target.
engine::Tween MoveTo(engine::RectTransform& rect, engine::Vec3 world, float duration);

/// The layout rectangle on the component's object, which must have one. Unlike a graphic's own, it is there before
/// the graphic has been created.
engine::RectTransform& RectOf(const engine::Component& component);
/// Sets the anchored position and moves the transform along at once, as the next layout would.
void SetAnchoredPosition(engine::RectTransform& rect, engine::Vec2 position);
/// The anchored position that puts the pivot at the world position.
engine::Vec2 AnchoredPositionAt(const engine::RectTransform& rect, engine::Vec3 world);

}  // namespace Varnel::SceneFader
