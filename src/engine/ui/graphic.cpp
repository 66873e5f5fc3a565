/*
 * Maps a graphic's local rectangle to its drawn corners and tests screen points by taking them the
 * other way, through the inverse matrix. The colour handed to the mesh is mixed from the graphic's
 * own colour, its tint and the alpha of the context.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Vec3 GraphicContext::Place(Vec2 local) const {
    Vec3 point = toWorld * Vec4(local, 0, 1);
    // Snapping drops the depth too: (10.4, 7.6, 3) becomes (10, 8, 0).
    if (snapToPixels) point = {std::round(point.x), std::round(point.y), 0};
    return point;
}

std::array<Vec3, 4> GraphicContext::Corners(engine::Rect local) const {
    const Vec2 min = local.Min();
    const Vec2 max = local.Max();
    return {Place(min), Place({max.x, min.y}), Place(max), Place({min.x, max.y})};
}

void Graphic::Fields(FieldList& fields) {
    fields.Optional("color", color);
    fields.Optional("raycastTarget", raycastTarget);
}

void Graphic::SetColor(Color value) {
    color = value;
    color.a = Clamp01(value.a);
}

RectTransform& Graphic::Rect() const {
    // OnCreate fills the cached reference; until then each call looks the component up.
    return rect ? *rect : *RequireComponent<RectTransform>();
}

bool Graphic::Contains(Vec2 screenPoint) const {
    const Mat4& toWorld = GetTransform().Matrix();
    // A rectangle scaled to nothing has no inside.
    if (glm::determinant(Mat4(toWorld)) == 0) return false;
    const Vec2 local = glm::inverse(toWorld) * Vec4(screenPoint, 0, 1);
    return Rect().GetRect().Contains(local);
}

void Graphic::OnCreate() {
    rect = RequireComponent<RectTransform>();
}

Color Graphic::DrawColor(const GraphicContext& context) const {
    Color drawn = color * tint;
    // Clamped after the product, since a tint may carry any alpha.
    drawn.a = Clamp01(drawn.a * context.alpha);
    return drawn;
}

}  // namespace engine
