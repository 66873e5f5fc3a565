/*
 * Lays text out in screen pixels and converts the result back to canvas units to build its mesh.
 * Build gets the shaped text for the current scale from a cache, aligns each line in the
 * rectangle, and adds one quad per glyph, with the outline under the fill. Measuring the preferred
 * size uses a second cache, so it does not push out the layout used for drawing.
 */
#include "engine/ui/text.h"

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr int LargestPixelSize = 512;

/// How far along the free space a line or block goes: 0 at the start, 1 at the end.
Vec2 AlignmentShare(TextAlignment alignment) {
    // MiddleRight is 5, so its column is 2 and its row 1, which gives (1, 0.5). The order of the
    // enumerators must therefore stay as it is.
    const int index = static_cast<int>(alignment);
    const int row = index / 3;  // the alignments run left to right, then top to bottom
    return {static_cast<float>(index % 3) / 2, static_cast<float>(row) / 2};
}

}  // namespace

void Text::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Optional("text", text);
    fields.Optional("font", font);
    fields.Optional("fontSize", fontSize, AtLeast(0));
    fields.Optional("lineSpacing", lineSpacing, AtLeast(0));
    fields.Optional("alignment", alignment);
    fields.Optional("wrap", wrap);
    fields.Optional("overflow", overflow);
    fields.Optional("letterCase", letterCase);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("outlineWidth", outlineWidth, AtLeast(0));
}

std::string Text::DisplayedText() const {
    return ToLetterCase(text, letterCase);
}

TextStyle Text::Style(float pixelsPerUnit) const {
    TextStyle style;
    if (font) {
        style.family = font->Family();
        style.bold = font->IsBold();
    }
    style.pixelSize = std::clamp(RoundToInt(fontSize * pixelsPerUnit), 1, LargestPixelSize);
    style.lineSpacing = lineSpacing;
    // At least one pixel, because the shaper takes a width of 0 to mean no wrapping at all.
    if (wrap) style.wrapWidth = std::max(Rect().GetRect().width * pixelsPerUnit, 1.f);
    return style;
}

// Shapes again only when the text or the style differs from what the cache holds. The returned
// reference points into that cache, so its contents change with the next refill.
const ShapedText& Text::Shaped(const TextStyle& style, Cache& into) const {
    if (!into.filled || into.style != style || into.text != text) {
        into.shaped = ShapeText(DisplayedText(), style);
        into.style = style;
        into.text = text;
        into.filled = true;
    }
    return into.shaped;
}

const ShapedText& Text::Shaped(float pixelsPerUnit) const {
    return Shaped(Style(pixelsPerUnit), cache);
}

Vec2 Text::PreferredSize() const {
    TextStyle style = Style(1);
    style.wrapWidth = 0;
    const ShapedText& shaped = Shaped(style, preferred);
    // Shaped at a whole number of pixels, so the size follows the rounded em.
    const float scale = static_cast<float>(style.pixelSize) / std::max(fontSize, 1e-3f);
    return Vec2(shaped.Width(), shaped.Height()) / scale;
}

Vec2 Text::LineStart(const ShapedText& shaped, size_t line, float scale) const {
    const engine::Rect area = Rect().GetRect();
    const Vec2 share = AlignmentShare(alignment);
    const float block = shaped.Height() / scale;
    // Y points up. In an area from -50 to 50, a block 40 high in the middle has its top at 50 - 60
    // * 0.5 = 20; with an ascender of 30 the first baseline is at -10.
    const float top = area.y + area.height - (area.height - block) * share.y;
    const float baseline = top - (shaped.ascender + static_cast<float>(line) * shaped.lineHeight) / scale;
    const float width = shaped.lines[line].width / scale;
    return {area.x + (area.width - width) * share.x, baseline};
}

void Text::AddGlyphs(UiMeshBuilder& mesh, const GraphicContext& context, const ShapedText& shaped, float scale,
                     int outlinePixels, Color color) const {
    const engine::Rect area = Rect().GetRect();
    // Read from the drawing cache, so Build must have called Shaped for this scale first;
    // otherwise the pictures would not match the glyph positions.
    const int pixelSize = cache.style.pixelSize;
    for (size_t line = 0; line < shaped.lines.size(); ++line) {
        const Vec2 start = LineStart(shaped, line, scale);
        // The descender is negative, so this tests the bottom of the line, with a little tolerance
        // for rounding. Later lines lie lower still, so the loop can end here.
        if (overflow == TextOverflow::Truncate && start.y + shaped.descender / scale < area.y - 0.01f) break;
        for (const ShapedGlyph& glyph : shaped.lines[line].glyphs) {
            const GlyphPicture& picture = GlyphPictureOf(glyph, pixelSize, outlinePixels);
            // Spaces and glyphs that could not be rasterised have no texture.
            if (picture.texture == 0) continue;
            mesh.Use(picture.texture);
            const Vec2 pen = start + glyph.pen / scale;
            std::array<Vec3, 4> corners;
            if (context.snapToPixels) {
                // Whole pixels from a whole-pixel pen: the bitmap lands on the screen exactly as it was rasterised.
                const Vec3 origin = context.Place(pen) + Vec3(picture.offset, 0);
                corners = {origin, origin + Vec3(picture.size.x, 0, 0), origin + Vec3(picture.size, 0),
                           origin + Vec3(0, picture.size.y, 0)};
            } else {
                // Picture offsets and sizes are in pixels, so they are divided by the scale to
                // join the pen in canvas units.
                corners = context.Corners({pen.x + picture.offset.x / scale, pen.y + picture.offset.y / scale,
                                           picture.size.x / scale, picture.size.y / scale});
            }
            mesh.AddQuad(corners, picture.uv, color);
        }
    }
}

void Text::Build(UiMeshBuilder& mesh, const GraphicContext& context) {
    const float scale = context.pixelsPerUnit.y;
    // Text smaller than one pixel is not drawn, although Style would round its size up to one.
    if (scale <= 0 || fontSize * scale < 1) return;
    const ShapedText& shaped = Shaped(scale);
    const Color color = DrawColor(context);
    if (outlineWidth > 0) {
        Color outline = outlineColor;
        // Multiplied by the text's own alpha, so the outline fades along with the text.
        outline.a = Clamp01(outline.a * color.a);
        AddGlyphs(mesh, context, shaped, scale, std::max(RoundToInt(outlineWidth * scale), 1), outline);
    }
    AddGlyphs(mesh, context, shaped, scale, 0, color);
    // Empty text still shapes to one empty line, which gives the caret of an empty field its
    // place.
    if (!caretVisible || shaped.lines.empty()) return;
    const size_t last = shaped.lines.size() - 1;
    const Vec2 start = LineStart(shaped, last, scale);
    // At least two pixels: a font size of 36 at scale 2 gives 72 / 16 = 4.5 pixels, or 2.25 units.
    const float width = std::max(2.f, scale * fontSize / 16) / scale;
    const engine::Rect caret{start.x + shaped.lines[last].width / scale, start.y + shaped.descender / scale, width,
                             (shaped.ascender - shaped.descender) / scale};
    mesh.Use(0);
    mesh.AddQuad(context.Corners(caret), {0, 0, 1, 1}, color);
}

CONTENT_TYPE(Text);

}  // namespace engine
