#include "engine/ui/text.h"

#include "engine/ui/text_shaper.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, LinesBreakAtSpacesWithinTheWidth) {
    TextStyle style;
    style.pixelSize = 20;
    const std::string words = "the quick brown fox jumps over the lazy dog";
    const ShapedText single = ShapeText(words, style);
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_EQ(single.missingGlyphs, 0);

    style.wrapWidth = single.Width() / 3;
    const ShapedText wrapped = ShapeText(words, style);
    EXPECT_GE(wrapped.lines.size(), 3u);
    EXPECT_LE(wrapped.lines.size(), 4u);
    for (const ShapedLine& line : wrapped.lines) EXPECT_LE(line.width, style.wrapWidth);
    EXPECT_FLOAT_EQ(wrapped.Height(), (wrapped.lines.size() - 1) * wrapped.lineHeight + single.Height());

    // A word longer than the width stands on a line of its own rather than being lost.
    style.wrapWidth = 5;
    EXPECT_EQ(ShapeText("one two", style).lines.size(), 2u);
    EXPECT_EQ(ShapeText("first\nsecond", TextStyle{}).lines.size(), 2u);
}

TEST_F(TextTest, ArabicAndHindiShapeInFallbackFontsWithoutMissingGlyphs) {
    TextStyle style;
    style.pixelSize = 32;
    const std::string arabic = "مرحبا بالعالم";
    const ShapedText shaped = ShapeText(arabic, style);
    ASSERT_EQ(shaped.lines.size(), 1u);
    EXPECT_EQ(shaped.missingGlyphs, 0);
    const std::vector<ShapedGlyph>& glyphs = shaped.lines[0].glyphs;
    ASSERT_FALSE(glyphs.empty());
    EXPECT_NE(glyphs.front().face, ShapeText("a", style).lines[0].glyphs[0].face);

    // Joined letters take other glyphs than the same letters standing alone.
    const ShapedText alone = ShapeText("م ر ح ب ا", style);
    std::set<uint32_t> isolated;
    for (const ShapedGlyph& glyph : alone.lines[0].glyphs) isolated.insert(glyph.index);
    EXPECT_TRUE(std::ranges::any_of(glyphs, [&](const ShapedGlyph& glyph) { return !isolated.contains(glyph.index); }));

    const ShapedText hindi = ShapeText("नमस्ते दुनिया", style);
    EXPECT_EQ(hindi.missingGlyphs, 0);
    EXPECT_GT(hindi.Width(), 0);
}

TEST_F(TextTest, AWrappedLineKeepsTheDirectionOfItsParagraph) {
    TextStyle style;
    style.wrapWidth = 5;
    const int arabicFace = ShapeText("م", style).lines[0].glyphs[0].face;
    // Each word stands on a line of its own; the second begins with Arabic, yet the paragraph reads left to right.
    const ShapedText shaped = ShapeText("Go مرحبا—नमस्ते", style);
    ASSERT_EQ(shaped.lines.size(), 2u);
    float arabicEnd = 0;
    float hindiStart = 1e9f;
    for (const ShapedGlyph& glyph : shaped.lines[1].glyphs) {
        if (glyph.face == arabicFace) arabicEnd = std::max(arabicEnd, glyph.pen.x);
        if (glyph.face != arabicFace && glyph.index != 0) hindiStart = std::min(hindiStart, glyph.pen.x);
    }
    EXPECT_LT(arabicEnd, hindiStart);
    // Begun in Arabic, the paragraph reads right to left, and its first word stands on the right.
    EXPECT_NE(ShapeText("مرحبا—नमस्ते", TextStyle{}).lines[0].glyphs.front().face, arabicFace);
}

TEST_F(TextTest, LetterCaseChangesEveryScriptThatHasOne) {
    EXPECT_EQ(ToLetterCase("Mission élan", LetterCase::Upper), "MISSION ÉLAN");
    EXPECT_EQ(ToLetterCase("ÉCOLE Ωmega", LetterCase::Lower), "école ωmega");
    EXPECT_EQ(ToLetterCase("مرحبا 12", LetterCase::Upper), "مرحبا 12");
}

TEST_F(TextTest, PreferredSizeIsTheUnwrappedText) {
    SpawnCanvas(R"({"name": "Caption", "components": {"RectTransform": {"sizeDelta": [50, 50]},
        "Text": {"text": "Level 12", "fontSize": 40}}})");
    const Ref<Text> caption = Find<Text>("Caption");
    const Vec2 size = caption->PreferredSize();
    EXPECT_GT(size.x, 100);
    EXPECT_NEAR(size.y, 40 * 1.1f, 12);
    caption->SetText("Level 12 Level 12");
    EXPECT_GT(caption->PreferredSize().x, size.x * 1.8f);
}

}  // namespace
}  // namespace engine
