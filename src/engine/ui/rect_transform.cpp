/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * local position for the transform. The setters change just these inputs: the rectangle and the
 * corners derived from it stay as they were until Place or PlaceAsRoot runs again.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::Fields(FieldList& fields) {
    fields.Optional("anchorMin", anchorMin);
    fields.Optional("anchorMax", anchorMax);
    fields.Optional("pivot", pivot);
    fields.Optional("anchoredPosition", anchoredPosition);
    fields.Optional("sizeDelta", sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

// Keeps the upper-right corner still. With a pivot of 0.5, raising the offset by 10 takes 10 from
// sizeDelta and adds 5 to anchoredPosition, so OffsetMax is unchanged.
void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 change = value - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (Vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 change = value - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Transform& transform = GetTransform();
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {transform.ToWorld({min.x, min.y, 0}), transform.ToWorld({max.x, min.y, 0}),
            transform.ToWorld({max.x, max.y, 0}), transform.ToWorld({min.x, max.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    const std::array<Vec3, 4> corners = WorldCorners();
    Vec2 min(corners[0]);
    Vec2 max(corners[0]);
    for (const Vec3& corner : corners) {
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void RectTransform::Place(Rect parentRect) {
    const Vec2 low = parentRect.Min() + parentRect.Size() * anchorMin;
    const Vec2 high = parentRect.Min() + parentRect.Size() * anchorMax;
    const Vec2 size = high - low + sizeDelta;
    // In a parent spanning 0 to 200 with both anchors and the pivot at 0.5, a sizeDelta of 100
    // gives a pivot point of 100 and a rectangle from -50 to 50.
    const Vec2 pivotPoint = low + (high - low) * pivot + anchoredPosition;
    rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    Transform& transform = GetTransform();
    const Vec3 local = transform.LocalPosition();
    // Layout leaves z alone and writes nothing when x and y already match.
    if (local.x != pivotPoint.x || local.y != pivotPoint.y) transform.SetLocalPosition({pivotPoint, local.z});
}

void RectTransform::PlaceAsRoot(Vec2 size) {
    rect = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

CONTENT_TYPE(RectTransform);

}  // namespace engine
