#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class Canvas;
class RectTransform;

/// What a graphic needs to know to put itself into a draw list.
struct GraphicContext {
    Mat4 toWorld{1};
    /// Pixels per local unit along x and y: the size at which pictures and text are rasterised.
    Vec2 pixelsPerUnit{1};
    /// On an overlay canvas without rotation corners land on whole pixels, which keeps edges and text crisp.
    bool snapToPixels = false;
    float alpha = 1;  ///< The product of the canvas groups above it.

    /// A point of the local rectangle where it is drawn.
    Vec3 Place(Vec2 local) const;
    std::array<Vec3, 4> Corners(Rect local) const;
};

/// Something drawn on a canvas: an image or a text. Its colour multiplies its picture. It takes touches within its
/// rectangle when it is a raycast target, also at alpha 0.
class Graphic : public Component {
public:
    void Fields(FieldList& fields) override;

    Color GetColor() const { return color; }
    /// The alpha is clamped to 0..1, with NaN as 0.
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = Clamp01(value); }
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The look of a selectable that drives this graphic multiplies its colour.
    void SetTint(Color value) { tint = value; }

    RectTransform& Rect() const;
    /// The size it would like in a layout group, in canvas units; 0 when it has no size of its own.
    virtual Vec2 PreferredSize() const { return Vec2(0); }
    /// Whether the point, in screen pixels on an overlay canvas, lies within its rectangle.
    bool Contains(Vec2 screenPoint) const;

    virtual void Build(UiMeshBuilder& mesh, const GraphicContext& context) = 0;

protected:
    void OnCreate() override;
    Color DrawColor(const GraphicContext& context) const;

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;
    Ref<RectTransform> rect;
};

}  // namespace engine
