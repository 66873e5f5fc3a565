/*
 * Builds the mesh of an image: one quad, nine slices, a cropped quad or a fan around the centre.
 * Build settles the rectangle and selects the texture, then hands over to the builder for the
 * type; the sliced path selects its own texture because its resolution depends on the borders.
 * Local y runs up while v runs down from the top, so each path flips v. An override sprite
 * replaces the normal one for size, aspect and drawing alike.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_textures.h"

namespace engine {
namespace {

/// The texture coordinate of a point of the area: u from the left, v from the top.
Vec2 UvOf(Vec2 point, engine::Rect area) {
    // The floor on the size keeps an area without width or height from dividing by zero.
    const Vec2 share = (point - area.Min()) / glm::max(area.Size(), Vec2(1e-6f));
    return {share.x, 1 - share.y};
}

/// Where a ray from the centre of the square -1..1 at this angle in degrees leaves it.
Vec2 SquareEdge(float degrees) {
    // Dividing by the larger component pushes the unit vector out to the edge: 45 degrees gives
    // (1, 1), 90 degrees gives (0, 1).
    const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// Degrees run counter-clockwise from the right, as cosine and sine take them.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: return 270;
    }
    return 0;
}

}  // namespace

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("type", type);
    fields.Optional("fillMethod", fillMethod);
    fields.Optional("fillOrigin", fillOrigin);
    fields.Optional("fillAmount", fillAmount, Between(0, 1));
    fields.Optional("fillClockwise", fillClockwise);
    fields.Optional("preserveAspect", preserveAspect);
}

Vec2 Image::PreferredSize() const {
    const Sprite* shown = Shown();
    return shown ? shown->Size() : Vec2(0);
}

const Sprite* Image::Shown() const {
    return overrideSprite ? overrideSprite.Get() : sprite.Get();
}

// Shrinks one axis to keep the sprite's aspect and centres the result. A square sprite in a 200 by
// 100 area has aspect 1 against 2, so it is drawn 100 by 100, 50 in from the left. Sliced images
// keep the whole area, since their middle is meant to stretch.
engine::Rect Image::DrawnRect() const {
    engine::Rect area = Rect().GetRect();
    const Sprite* shown = Shown();
    if (!preserveAspect || !shown || type == ImageType::Sliced || shown->Size().x <= 0 || shown->Size().y <= 0) {
        return area;
    }
    const float aspect = shown->Size().x / shown->Size().y;
    const Vec2 fitted = area.width / area.height > aspect ? Vec2(area.height * aspect, area.height)
                                                          : Vec2(area.width, area.width / aspect);
    const Vec2 center = area.Center();
    return {center.x - fitted.x / 2, center.y - fitted.y / 2, fitted.x, fitted.y};
}

void Image::Build(UiMeshBuilder& mesh, const GraphicContext& context) {
    const Sprite* shown = Shown();
    const engine::Rect area = DrawnRect();
    if (area.width <= 0 || area.height <= 0) return;
    if (shown && type == ImageType::Sliced) return BuildSliced(mesh, context, *shown);
    // The texture is requested at the size in pixels at which the sprite appears; without a
    // sprite, texture 0 is used. It must be chosen before the quads that use it.
    mesh.Use(shown ? UiTextures::ForSprite(*shown, area.Size() * context.pixelsPerUnit) : 0);
    if (type == ImageType::Filled) return BuildFilled(mesh, context, area);
    mesh.AddQuad(context.Corners(area), {0, 0, 1, 1}, DrawColor(context));
}

void Image::BuildSliced(UiMeshBuilder& mesh, const GraphicContext& context, const Sprite& shown) const {
    const engine::Rect area = Rect().GetRect();
    const Vec2 size = shown.Size();
    Vec4 border = shown.Border();
    // Borders wider than the rectangle shrink together, so opposite ones meet in the middle.
    const float fitX = border.x + border.z > area.width ? area.width / (border.x + border.z) : 1;
    // The border holds left, bottom, right, top in x, y, z, w. Borders of 30 and 30 in a width of
    // 40 scale by 40 / 60, to 20 each.
    const float fitY = border.y + border.w > area.height ? area.height / (border.y + border.w) : 1;
    // The corners are drawn at the sprite's own size times the fit, so the texture is sized by
    // that and not by the stretched rectangle.
    mesh.Use(UiTextures::ForSprite(shown, size * context.pixelsPerUnit * Vec2(fitX, fitY)));
    const float xs[] = {area.x, area.x + border.x * fitX, area.x + area.width - border.z * fitX, area.x + area.width};
    const float ys[] = {area.y, area.y + border.y * fitY, area.y + area.height - border.w * fitY, area.y + area.height};
    // Texture cuts are shares of the unshrunk sprite, so a shrunken border still shows its whole
    // picture.
    const float us[] = {0, border.x / size.x, 1 - border.z / size.x, 1};
    const float vs[] = {1, 1 - border.y / size.y, border.w / size.y, 0};
    const Color color = DrawColor(context);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips slices without area, such as the outer ones of a sprite with no border or the
            // middle when the borders meet.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const engine::Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const engine::Rect uv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            mesh.AddQuad(context.Corners(cell), uv, color);
        }
    }
}

void Image::BuildFilled(UiMeshBuilder& mesh, const GraphicContext& context, engine::Rect area) const {
    if (fillAmount <= 0) return;
    if (fillMethod == FillMethod::Radial) return BuildRadial(mesh, context, area);
    engine::Rect part = area;
    // A straight fill tests for one origin per axis, Right or Top; any other value fills from the
    // left or the bottom.
    if (fillMethod == FillMethod::Horizontal) {
        part.width = area.width * fillAmount;
        if (fillOrigin == FillOrigin::Right) part.x = area.x + area.width - part.width;
    } else {
        part.height = area.height * fillAmount;
        if (fillOrigin == FillOrigin::Top) part.y = area.y + area.height - part.height;
    }
    // Coordinates are taken against the full area, so the picture is cropped and not squeezed.
    // Half filled from the bottom, v is 1 at the lower edge and 0.5 at the upper, which makes a
    // texture rectangle from 0.5 with height 0.5.
    const Vec2 uvMin = UvOf(part.Min(), area);
    const Vec2 uvMax = UvOf(part.Max(), area);
    mesh.AddQuad(context.Corners(part), {uvMin.x, uvMax.y, uvMax.x - uvMin.x, uvMin.y - uvMax.y}, DrawColor(context));
}

// Works on the square -1..1 and stretches the points over the area afterwards, so in a rectangle
// that is not square the drawn angles differ from the nominal ones. The centre comes first, as the
// hub of the fan.
void Image::BuildRadial(UiMeshBuilder& mesh, const GraphicContext& context, engine::Rect area) const {
    const float start = StartAngle(fillOrigin);
    const float sweep = (fillClockwise ? -360.f : 360.f) * fillAmount;
    std::vector<Vec2> square{Vec2(0), SquareEdge(start)};
    // The corners of the square lie at 45 degrees and every quarter turn after; the fan passes those it sweeps over.
    const float step = fillClockwise ? -90.f : 90.f;
    // Finds the first corner in the direction of the sweep: from 0 degrees that is -45 clockwise
    // and 45 counter-clockwise.
    float next = fillClockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    if (next == start) next += step;
    // Half a clockwise turn from 0 passes -45 and -135 and stops before -225. The comparison is
    // strict, so a corner exactly at the end is added once, by the line after the loop.
    while (fillClockwise ? next > start + sweep : next < start + sweep) {
        square.push_back(SquareEdge(next));
        next += step;
    }
    // At a full fill this point falls on the first ray again and closes the fan.
    square.push_back(SquareEdge(start + sweep));

    std::vector<Vec3> corners;
    std::vector<Vec2> uvs;
    for (const Vec2& point : square) {
        const Vec2 local = area.Center() + point * area.Size() / 2.f;
        corners.push_back(context.Place(local));
        uvs.push_back(UvOf(local, area));
    }
    mesh.AddFan(corners, uvs, DrawColor(context));
}

CONTENT_TYPE(Image);

}  // namespace engine
