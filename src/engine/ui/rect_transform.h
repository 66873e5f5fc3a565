#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The layout rectangle of a UI object, placed within its parent's by anchors, a pivot and offsets, in canvas units.
///
/// The anchors are fractions of the parent's rectangle (0..1 from its lower-left corner). Between anchors that meet,
/// the rectangle has the size `sizeDelta`; where they stand apart, it stretches with the parent and `sizeDelta` adds
/// to the span between them. The pivot is a fraction of the rectangle itself; it sits at `anchoredPosition` from the
/// point that the anchors give it, and the object's transform has its local position there.
class RectTransform final : public Component {
public:
    void Fields(FieldList& fields) override;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vec2 value) { anchorMin = value; }
    void SetAnchorMax(Vec2 value) { anchorMax = value; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value) { pivot = value; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition = value; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }

    /// The lower-left corner's distance from the lower-left anchor.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    /// The upper-right corner's distance from the upper-right anchor.
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    /// The rectangle in its own space, where the pivot is the origin, as the last layout left it.
    Rect GetRect() const { return rect; }
    /// Lower-left, lower-right, upper-right and upper-left; in screen pixels on an overlay canvas.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around the world corners, in screen pixels on an overlay canvas.
    Rect ScreenRect() const;

    /// Places it within the parent's rectangle, given in the parent's space, and moves its transform there.
    void Place(Rect parentRect);
    /// Gives it a size of its own, for the root of a canvas.
    void PlaceAsRoot(Vec2 size);

private:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Rect rect;
};

}  // namespace engine
