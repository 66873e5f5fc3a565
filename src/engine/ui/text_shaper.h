#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_draw_list.h"

// Font lookup, shaping, line breaking and glyph pictures for the UI's texts. Everything here is in pixels at the size
// the text is drawn at, so that glyphs are rasterised sharp at any scale.
namespace engine {

struct TextStyle {
    std::string family = "Play";
    bool bold = false;
    int pixelSize = 32;
    float wrapWidth = 0;  ///< Pixels; 0 leaves lines as long as their paragraphs.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

struct ShapedGlyph {
    int face = 0;
    uint32_t index = 0;  ///< Within its face; 0 is the face's missing-glyph box.
    Vec2 pen{0};         ///< From the left end of the line's baseline, y up.
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

struct ShapedText {
    std::vector<ShapedLine> lines;
    float ascender = 0;   ///< From the baseline up to the top of the first line.
    float descender = 0;  ///< From the baseline down to the bottom of the last line, negative.
    float lineHeight = 0;
    int missingGlyphs = 0;  ///< Characters that no installed font could show.

    float Width() const;
    /// From the top of the first line to the bottom of the last.
    float Height() const;
};

/// Lays the text out in lines. A glyph comes from the first font that has it: the family's own, or one that
/// Fontconfig offers in its place, so scripts that the family lacks still show. "\n" ends a paragraph; a paragraph
/// is shaped with its own direction, so right-to-left scripts read correctly and join their letters.
ShapedText ShapeText(std::string_view utf8, const TextStyle& style);

/// Where a glyph picture lies in the glyph atlas; its offset is from the pen to its lower-left corner, y up.
struct GlyphPicture {
    UiTextureId texture = 0;
    Rect uv;
    Vec2 offset{0};
    Vec2 size{0};
};

/// Rasterises a glyph once for each pixel size, and for an outline of that width around it when it is above 0.
const GlyphPicture& GlyphPictureOf(const ShapedGlyph& glyph, int pixelSize, int outlinePixels);

enum class LetterCase { AsWritten, Upper, Lower };

std::string ToLetterCase(std::string_view utf8, LetterCase letterCase);

}  // namespace engine
