/*
 * Shapes UTF-8 text into positioned glyphs and rasterises them into shared atlas pages. ShapeText
 * splits text at newlines, AddParagraph breaks paragraphs into lines, and Shape picks fonts by
 * byte range and lets Raqm place the glyphs. GlyphPictureOf later rasterises each glyph at its
 * first use. Both halves share one FontLibrary and name a face by its index in the list there, so
 * faces are appended and never reordered. A face carries its pixel size as state, so each step
 * sets the size before it measures or loads.
 */
#include "engine/ui/text_shaper.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <raqm.h>
#include <utf8proc.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <map>
#include <stdexcept>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/ui/ui_textures.h"

namespace engine {
namespace {

constexpr int AtlasSize = 1024;
constexpr int GlyphGap = 1;  ///< Empty pixels around each glyph, so that filtering never reaches a neighbour.

// A page filled in shelves from left to right: x and y are the next free spot, and shelfHeight is
// the tallest glyph of the current shelf, which decides where the next shelf starts.
struct Atlas {
    UiTextureId texture = 0;
    int x = 0, y = 0, shelfHeight = 0;
};

struct FontLibrary {
    FontLibrary() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
        FcInit();
    }
    ~FontLibrary() {
        // Faces are closed before the library, because FreeType frees any remaining faces along
        // with the library and closing them afterwards would touch freed memory.
        for (FT_Face face : faces) FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    // The key includes the index because one font file can hold several faces.
    std::map<std::pair<std::string, int>, int> facesByFile;
    std::map<std::pair<std::string, bool>, int> familyFaces;
    std::map<std::tuple<std::string, bool, uint32_t>, int> fallbacks;
    // Keyed by face, glyph index, pixel size and outline width. GlyphPictureOf hands out
    // references into this map, which stay valid because a std::map does not move its elements
    // when it grows.
    std::map<std::tuple<int, uint32_t, int, int>, GlyphPicture> pictures;
    std::vector<Atlas> atlases;
};

FontLibrary& Fonts() {
    return LaunchState<FontLibrary>();
}

// Returns the position in the faces list. Families that resolve to the same file and index share
// one face, so each open face has one index. A file that fails to open throws and leaves nothing
// in the maps.
int OpenFace(const std::string& file, int index) {
    FontLibrary& fonts = Fonts();
    const auto key = std::make_pair(file, index);
    if (const auto found = fonts.facesByFile.find(key); found != fonts.facesByFile.end()) return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(fonts.library, file.c_str(), index, &face) != 0) throw std::runtime_error("cannot open " + file);
    fonts.faces.push_back(face);
    const int opened = static_cast<int>(fonts.faces.size() - 1);
    fonts.facesByFile.emplace(key, opened);
    return opened;
}

/// A Fontconfig pattern for the family at that weight, with the defaults filled in.
FcPattern* FamilyPattern(const std::string& family, bool bold) {
    // The caller owns the pattern and runs the substitutions itself before matching.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    return pattern;
}

// Gives -1 when the pattern names no file, and uses face 0 when it names no index. The file name
// belongs to the pattern, so the caller must keep the pattern alive until this returns.
int FaceOfPattern(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return -1;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return OpenFace(reinterpret_cast<const char*>(file), index);
}

int FamilyFace(const std::string& family, bool bold) {
    FontLibrary& fonts = Fonts();
    const auto key = std::make_pair(family, bold);
    if (const auto found = fonts.familyFaces.find(key); found != fonts.familyFaces.end()) return found->second;
    FcPattern* pattern = FamilyPattern(family, bold);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Fontconfig offers its closest font for an unknown family, so a misspelt name usually gives
    // another font rather than an error.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) throw std::runtime_error("Fontconfig finds no font at all");
    const int face = FaceOfPattern(match);
    FcPatternDestroy(match);
    if (face < 0) throw std::runtime_error("Fontconfig finds no file for the font family " + family);
    fonts.familyFaces.emplace(key, face);
    return face;
}

/// The font that Fontconfig would put in the family's place for that character; the family's own when none has it.
int FallbackFace(const std::string& family, bool bold, uint32_t character, int primary) {
    FontLibrary& fonts = Fonts();
    const auto key = std::make_tuple(family, bold, character);
    if (const auto found = fonts.fallbacks.find(key); found != fonts.fallbacks.end()) return found->second;
    FcPattern* pattern = FamilyPattern(family, bold);
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The fonts come back in order of closeness to the family and weight, so the first one that
    // has the character wins.
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    // A character that no font has is cached with the primary face too, so the slow sort is not
    // repeated for it.
    int face = primary;
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcCharSet* has = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch) continue;
        if (!FcCharSetHasChar(has, character)) continue;
        if (const int found = FaceOfPattern(sorted->fonts[i]); found >= 0) {
            face = found;
            break;
        }
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcCharSetDestroy(characters);
    FcPatternDestroy(pattern);
    fonts.fallbacks.emplace(key, face);
    return face;
}

// One code point and the bytes it occupies in the source text.
struct Character {
    size_t byte;
    size_t length;
    uint32_t codepoint;
};

std::vector<Character> Decode(std::string_view utf8) {
    std::vector<Character> characters;
    for (size_t at = 0; at < utf8.size();) {
        utf8proc_int32_t codepoint = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data() + at);
        utf8proc_ssize_t length = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(utf8.size() - at), &codepoint);
        if (length <= 0) {
            // An invalid byte counts as one replacement character of length 1. The loop therefore
            // moves on, and the characters still cover the text without gaps, which the byte
            // ranges of the face runs depend on.
            length = 1;
            codepoint = 0xfffd;
        }
        characters.push_back({at, static_cast<size_t>(length), static_cast<uint32_t>(codepoint)});
        at += static_cast<size_t>(length);
    }
    return characters;
}

/// Marks and invisible joiners stay in the font of the letter they belong to.
bool FollowsItsLetter(uint32_t codepoint) {
    // The combining acute accent U+0301 is a nonspacing mark, and the zero width joiner U+200D is
    // a format character.
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(codepoint));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME ||
           category == UTF8PROC_CATEGORY_CF;
}

/// Byte ranges of the text and the face that shows each.
struct FaceRun {
    size_t byte;
    size_t length;
    int face;
};

// Yields adjacent runs that cover every byte in order, which is what Raqm needs to have a face for
// the whole text. Neighbouring characters with the same face merge into one run.
std::vector<FaceRun> ChooseFaces(std::string_view utf8, const TextStyle& style) {
    const int primary = FamilyFace(style.family, style.bold);
    std::vector<FaceRun> runs;
    for (const Character& character : Decode(utf8)) {
        int face = primary;
        // Spaces also stay with the run before them. If "ab" and "c" are in the primary font and a
        // two-character word of 3 bytes each needs another, "ab", space, word, space, "c" gives
        // runs at bytes 0, 3 and 10 with lengths 3, 7 and 1. At the start of the text there is no
        // run to follow, so the character is looked up like others.
        if (!runs.empty() && (FollowsItsLetter(character.codepoint) || character.codepoint == ' ')) {
            face = runs.back().face;
        } else if (FT_Get_Char_Index(Fonts().faces[primary], character.codepoint) == 0) {
            face = FallbackFace(style.family, style.bold, character.codepoint, primary);
        }
        if (!runs.empty() && runs.back().face == face) {
            runs.back().length += character.length;
        } else {
            runs.push_back({character.byte, character.length, face});
        }
    }
    return runs;
}

// Turns the handle that Raqm returns back into an index. Shape gives Raqm only faces from this
// list, so the search finds it.
int FaceIndexOf(FT_Face face) {
    const std::vector<FT_Face>& faces = Fonts().faces;
    return static_cast<int>(std::ranges::find(faces, face) - faces.begin());
}

// Lets a unique_ptr free the layout, also when shaping throws.
struct RaqmDeleter {
    void operator()(raqm_t* layout) const { raqm_destroy(layout); }
};

/// One shaped run of glyphs in visual order, with the byte each came from.
struct Shaped {
    std::vector<ShapedGlyph> glyphs;
    // The three vectors run in parallel. A cluster is a byte offset into the shaped text, and in
    // right-to-left text the offsets fall as the glyphs go on.
    std::vector<size_t> clusters;
    std::vector<float> advances;
};

/// The direction of the paragraph's first letter that has one; left to right when none has.
raqm_direction_t ParagraphDirection(std::string_view paragraph) {
    for (const Character& character : Decode(paragraph)) {
        // Digits, spaces and punctuation have no strong direction and are passed over, so a
        // paragraph that starts with "12" and goes on in Hebrew runs right to left.
        const auto bidi = utf8proc_get_property(static_cast<utf8proc_int32_t>(character.codepoint))->bidi_class;
        if (bidi == UTF8PROC_BIDI_CLASS_L) return RAQM_DIRECTION_LTR;
        if (bidi == UTF8PROC_BIDI_CLASS_R || bidi == UTF8PROC_BIDI_CLASS_AL) return RAQM_DIRECTION_RTL;
    }
    return RAQM_DIRECTION_LTR;
}

/// Shapes a line in the direction of the paragraph it comes from, so that its pieces of either direction keep the
/// paragraph's order.
Shaped Shape(std::string_view utf8, const TextStyle& style, raqm_direction_t direction) {
    Shaped shaped;
    if (utf8.empty()) return shaped;
    const std::vector<FaceRun> runs = ChooseFaces(utf8, style);
    std::unique_ptr<raqm_t, RaqmDeleter> layout(raqm_create());
    raqm_set_text_utf8(layout.get(), utf8.data(), utf8.size());
    raqm_set_par_direction(layout.get(), direction);
    for (const FaceRun& run : runs) {
        FT_Face face = Fonts().faces[run.face];
        // The size must be set before the layout, because the advances come from the face at its
        // current size.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.pixelSize));
        raqm_set_freetype_face_range(layout.get(), face, run.byte, run.length);
    }
    if (!raqm_layout(layout.get())) throw std::runtime_error("the text cannot be shaped");
    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(layout.get(), &count);
    Vec2 pen(0);
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        // FreeType positions are in 64ths of a pixel, so 96 means 1.5 pixels.
        const Vec2 offset(static_cast<float>(glyph.x_offset) / 64, static_cast<float>(glyph.y_offset) / 64);
        // The offset shifts this glyph alone; only the advance moves the pen for those that
        // follow.
        shaped.glyphs.push_back({FaceIndexOf(glyph.ftface), glyph.index, pen + offset});
        shaped.clusters.push_back(glyph.cluster);
        const float advance = static_cast<float>(glyph.x_advance) / 64;
        shaped.advances.push_back(advance);
        pen.x += advance;
    }
    return shaped;
}

/// Ends of the lines that the paragraph breaks into, as byte offsets, after greedy filling at its spaces.
std::vector<size_t> LineEnds(std::string_view paragraph, const TextStyle& style, raqm_direction_t direction) {
    if (style.wrapWidth <= 0) return {paragraph.size()};
    // The paragraph is shaped once to measure its words. Adding the advances up by source byte
    // makes the sums independent of the visual order of the glyphs, and a ligature's whole advance
    // lands on the byte of its cluster.
    const Shaped whole = Shape(paragraph, style, direction);
    std::vector<float> advanceAt(paragraph.size() + 1, 0);
    for (size_t i = 0; i < whole.glyphs.size(); ++i) advanceAt[whole.clusters[i]] += whole.advances[i];

    std::vector<size_t> ends;
    float lineWidth = 0;
    size_t wordStart = 0;
    while (wordStart < paragraph.size()) {
        size_t letters = wordStart;
        while (letters < paragraph.size() && paragraph[letters] != ' ') ++letters;
        size_t wordEnd = letters;
        while (wordEnd < paragraph.size() && paragraph[wordEnd] == ' ') ++wordEnd;
        float word = 0;
        for (size_t at = wordStart; at < letters; ++at) word += advanceAt[at];
        float spaces = 0;
        for (size_t at = letters; at < wordEnd; ++at) spaces += advanceAt[at];
        // The spaces after a word do not count when testing whether it fits. With a wrap width of
        // 100, spaces of 10 and words of 40, 50 and 30, the second reaches 50 + 50 = 100 and
        // stays, and the third starts a new line. A word wider than the limit is not split, and
        // testing for a filled line avoids an empty line before it.
        if (lineWidth > 0 && lineWidth + word > style.wrapWidth) {
            ends.push_back(wordStart);
            lineWidth = 0;
        }
        lineWidth += word + spaces;
        wordStart = wordEnd;
    }
    // An empty paragraph skips the loop and still gets one end, so a blank line keeps its height.
    ends.push_back(paragraph.size());
    return ends;
}

void AddParagraph(std::string_view paragraph, const TextStyle& style, ShapedText& text) {
    const raqm_direction_t direction = ParagraphDirection(paragraph);
    size_t start = 0;
    for (const size_t end : LineEnds(paragraph, style, direction)) {
        // The spaces at the end are dropped below, so that they do not shift centred or
        // right-aligned lines.
        std::string_view line = paragraph.substr(start, end - start);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // Each line is shaped anew instead of cut from the measured paragraph, because the visual
        // order of mixed directions depends on where the line ends.
        Shaped shaped = Shape(line, style, direction);
        ShapedLine& added = text.lines.emplace_back();
        for (float advance : shaped.advances) added.width += advance;
        for (const ShapedGlyph& glyph : shaped.glyphs) text.missingGlyphs += glyph.index == 0 ? 1 : 0;
        added.glyphs = std::move(shaped.glyphs);
        start = end;
    }
}

// Tries the last page only, starting a new shelf when the current one is too narrow: at x 1000, a
// width of 30 would reach 1030 and moves to the next shelf. The caller must have checked that the
// size fits an empty page, and it advances x and shelfHeight itself. The reference holds until
// another page is added.
Atlas& AtlasWithRoom(Vec2i size) {
    std::vector<Atlas>& atlases = Fonts().atlases;
    if (!atlases.empty()) {
        Atlas& last = atlases.back();
        if (last.x + size.x > AtlasSize) {
            last.x = 0;
            last.y += last.shelfHeight;
            last.shelfHeight = 0;
        }
        if (last.y + size.y <= AtlasSize) return last;
    }
    // Pages are never removed, so this warns once, when the ninth is added.
    if (atlases.size() == 8) Log::Warning("The glyph atlas has grown to {} pages", atlases.size() + 1);
    return atlases.emplace_back(Atlas{UiTextures::AddAlpha({AtlasSize, AtlasSize})});
}

GlyphPicture Pack(const FT_Bitmap& bitmap, int left, int top) {
    const Vec2i size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    GlyphPicture picture;
    // From the pen to the lower-left corner of the picture: a top of 20 and a height of 25 give
    // -5, below the baseline.
    picture.offset = {left, top - size.y};
    picture.size = size;
    if (size.x == 0 || size.y == 0) return picture;
    // A glyph too large for a page keeps texture 0, which makes the text skip it.
    if (size.x + GlyphGap > AtlasSize || size.y + GlyphGap > AtlasSize) return picture;
    Atlas& atlas = AtlasWithRoom(size + GlyphGap);
    UiTextures::Entry& entry = UiTextures::Edit(atlas.texture);
    for (int row = 0; row < size.y; ++row) {
        // Rows are found by the pitch, because FreeType may pad them beyond the width.
        const uint8_t* from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(from, from + size.x, entry.pixels.begin() + (atlas.y + row) * AtlasSize + atlas.x);
    }
    ++entry.version;
    picture.texture = atlas.texture;
    picture.uv = Rect{static_cast<float>(atlas.x), static_cast<float>(atlas.y), static_cast<float>(size.x),
                      static_cast<float>(size.y)};
    // Texture coordinates are fractions of the page, so pixel 512 becomes 0.5.
    picture.uv = {picture.uv.x / AtlasSize, picture.uv.y / AtlasSize, picture.uv.width / AtlasSize,
                  picture.uv.height / AtlasSize};
    // The gap is part of the space taken, so the next glyph on the shelf and the next shelf both
    // start beyond it.
    atlas.x += size.x + GlyphGap;
    atlas.shelfHeight = std::max(atlas.shelfHeight, size.y + GlyphGap);
    return picture;
}

// Any failure gives an empty picture without a texture. GlyphPictureOf caches that as well, so a
// broken glyph is tried once and not at every draw.
GlyphPicture Rasterise(const ShapedGlyph& glyph, int pixelSize, int outlinePixels) {
    FT_Face face = Fonts().faces[glyph.face];
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_DEFAULT) != 0) return {};
    if (outlinePixels <= 0) {
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
        return Pack(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
    }
    FT_Glyph outline = nullptr;
    // Takes a copy of the glyph out of the face's slot, which the stroker can then replace.
    if (FT_Get_Glyph(face->glyph, &outline) != 0) return {};
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Fonts().library, &stroker);
    // The radius is in 64ths of a pixel, so an outline of 3 pixels is passed as 192.
    FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, so the result is the letter grown on all sides and filled, not a
    // ring; the text drawn over it leaves the rim visible. The last argument frees the glyph that
    // it replaces.
    FT_Glyph_StrokeBorder(&outline, stroker, false, true);
    FT_Stroker_Done(stroker);
    GlyphPicture picture;
    // On success the bitmap glyph takes the outline's place and the old outline is freed; on
    // failure the outline remains. Either way, one FT_Done_Glyph below frees what is left.
    if (FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(outline);
        picture = Pack(bitmap->bitmap, bitmap->left, bitmap->top);
    }
    FT_Done_Glyph(outline);
    return picture;
}

}  // namespace

float ShapedText::Width() const {
    float width = 0;
    for (const ShapedLine& line : lines) width = std::max(width, line.width);
    return width;
}

float ShapedText::Height() const {
    // The descender is negative, so subtracting it adds height. Three lines with a line height of
    // 40, an ascender of 30 and a descender of -10 give 80 + 30 + 10 = 120. Line spacing therefore
    // widens only the steps between lines.
    return lines.empty() ? 0 : static_cast<float>(lines.size() - 1) * lineHeight + ascender - descender;
}

ShapedText ShapeText(std::string_view utf8, const TextStyle& style) {
    ShapedText text;
    // The metrics come from the family's own face even where other fonts fill in characters, so
    // the baselines stay evenly spaced.
    FT_Face primary = Fonts().faces[FamilyFace(style.family, style.bold)];
    FT_Set_Pixel_Sizes(primary, 0, static_cast<FT_UInt>(style.pixelSize));
    text.ascender = static_cast<float>(primary->size->metrics.ascender) / 64;
    text.descender = static_cast<float>(primary->size->metrics.descender) / 64;
    text.lineHeight = static_cast<float>(primary->size->metrics.height) / 64 * style.lineSpacing;
    size_t start = 0;
    // The comparison includes the end, so empty text gives one empty line and "a" followed by a
    // newline gives two. Without a further newline, the end is the text's size and the next start
    // lies past it.
    while (start <= utf8.size()) {
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        AddParagraph(utf8.substr(start, end - start), style, text);
        start = end + 1;
    }
    return text;
}

const GlyphPicture& GlyphPictureOf(const ShapedGlyph& glyph, int pixelSize, int outlinePixels) {
    auto& pictures = Fonts().pictures;
    const auto key = std::make_tuple(glyph.face, glyph.index, pixelSize, outlinePixels);
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    // Emplacing builds the picture first, so its pixels are already in the atlas when the
    // reference is returned.
    return pictures.emplace(key, Rasterise(glyph, pixelSize, outlinePixels)).first->second;
}

std::string ToLetterCase(std::string_view utf8, LetterCase letterCase) {
    if (letterCase == LetterCase::AsWritten) return std::string(utf8);
    std::string changed;
    // Maps one code point to one code point, so the byte length may change but the number of
    // characters does not. Invalid bytes come out as replacement characters, except in AsWritten,
    // which copies the text untouched.
    for (const Character& character : Decode(utf8)) {
        const auto codepoint = static_cast<utf8proc_int32_t>(character.codepoint);
        const utf8proc_int32_t cased =
            letterCase == LetterCase::Upper ? utf8proc_toupper(codepoint) : utf8proc_tolower(codepoint);
        // Four bytes is the longest UTF-8 form of a code point.
        utf8proc_uint8_t bytes[4];
        const utf8proc_ssize_t length = utf8proc_encode_char(cased, bytes);
        changed.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    }
    return changed;
}

}  // namespace engine
