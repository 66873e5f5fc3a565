#pragma once

#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_shaper.h"

namespace engine {

/// Where the text sits within its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// What becomes of lines that go below the rectangle.
enum class TextOverflow { Overflow, Truncate };

/// A text in one font, shaped for its script and rasterised at the pixel size at which it is drawn.
class Text final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }
    void SetWrap(bool value) { wrap = value; }
    /// The caret of an input field, after the last letter.
    void SetCaretVisible(bool value) { caretVisible = value; }

    /// The text as drawn, after the letter case.
    std::string DisplayedText() const;
    /// The size of the whole text without wrapping, in canvas units.
    Vec2 PreferredSize() const override;
    /// The text laid out for its rectangle at that many pixels per canvas unit.
    const ShapedText& Shaped(float pixelsPerUnit) const;

    void Build(UiMeshBuilder& mesh, const GraphicContext& context) override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        ShapedText shaped;
        bool filled = false;
    };

    TextStyle Style(float pixelsPerUnit) const;
    const ShapedText& Shaped(const TextStyle& style, Cache& into) const;
    void AddGlyphs(UiMeshBuilder& mesh, const GraphicContext& context, const ShapedText& shaped, float scale,
                   int outlinePixels, Color color) const;
    Vec2 LineStart(const ShapedText& shaped, size_t line, float scale) const;

    std::string text;
    Ref<Font> font;
    float fontSize = 36;  ///< The em size, in canvas units.
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    LetterCase letterCase = LetterCase::AsWritten;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  ///< Canvas units; 0 draws none.
    bool caretVisible = false;

    mutable Cache cache;
    mutable Cache preferred;
};

}  // namespace engine
