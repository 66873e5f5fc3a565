#include "engine/render/sprite_rasteriser.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "helpers/extensions/extensions.h"
#include "support/engine_test.h"

namespace {

using engine::Rgba8;
using engine::Texture;
using engine::Vec2i;
using testing::HasSubstr;

/// A texture whose every pixel tells where it is: red is x and green is y.
Texture Numbered(int width, int height) {
    // Point filtering differs from the Linear that the resized texture must have, so the test can
    // tell that the filter is not simply carried over.
    Texture texture(width, height, Texture::Filter::Point);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture.SetPixel(x, y, Rgba8(x, y, 7, 255));
    }
    return texture;
}

// Columns and rows are chosen independently, so two short lists describe the whole result: target
// pixel x, y must show source pixel columns[x], rows[y].
struct ResizeCase {
    const char* name;
    Vec2i source;
    Vec2i target;
    std::vector<int> columns;  ///< The source column that each target column shows, from the left.
    std::vector<int> rows;     ///< The source row that each target row shows, from the bottom.
};

TEST(ExtensionsTextureTest, ResizingCutsTheMiddleToTheNewProportionsAndScalesItByNearestPixel) {
    // In the first case the target is square, so a 3 by 3 piece is cut from the 5 by 3 source,
    // beginning at column (5 - 3) / 2 = 1. Target columns sample at their centres: (x + 0.5) * 3 /
    // 4 gives 0, 1, 1, 2 once truncated, and the offset makes them 1, 2, 2, 3. In the case cut to
    // no column, 3 * 1 / 8 truncates to 0, and the column in the middle, 4 / 2 = 2, is still
    // shown.
    const std::vector<ResizeCase> cases{
        {"wider source: full height, 3 of 5 columns", {5, 3}, {4, 4}, {1, 2, 2, 3}, {0, 1, 1, 2}},
        {"wider, odd leftover trimmed on the right", {7, 2}, {2, 2}, {2, 3}, {0, 1}},
        {"taller source: full width, 4.5 rows truncated to 4", {3, 7}, {2, 3}, {0, 2}, {1, 3, 4}},
        {"equal proportions, halved", {4, 2}, {2, 1}, {1, 3}, {1}},
        {"equal proportions, doubled", {2, 2}, {4, 4}, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"one pixel from a wide source", {5, 3}, {1, 1}, {2}, {1}},
        {"one pixel from an even square", {4, 4}, {1, 1}, {2}, {2}},
        {"a cut truncated to no column", {4, 3}, {1, 8}, {2}, {0, 0, 0, 1, 1, 2, 2, 2}},
        {"a single source pixel spread", {1, 1}, {3, 2}, {0, 0, 0}, {0, 0}},
    };
    for (const ResizeCase& row : cases) {
        const Texture resized = Extensions::MyResize(Numbered(row.source.x, row.source.y), row.target.x, row.target.y);
        ASSERT_EQ(resized.Size(), row.target) << row.name;
        EXPECT_EQ(resized.GetFilter(), Texture::Filter::Linear) << row.name;
        for (int y = 0; y < row.target.y; ++y) {
            for (int x = 0; x < row.target.x; ++x) {
                EXPECT_EQ(resized.Pixel(x, y), Rgba8(row.columns[x], row.rows[y], 7, 255))
                    << row.name << ", target pixel " << x << ", " << y;
            }
        }
    }
}

TEST(ExtensionsTextureTest, ResizingToNothingOrFromNothingGivesAnEmptyTexture) {
    const Texture source = Numbered(4, 4);
    // Zero or negative sizes give an empty texture, not an error.
    for (const auto& [width, height] : {std::pair(0, 4), std::pair(4, 0), std::pair(-1, -1)}) {
        EXPECT_TRUE(Extensions::MyResize(source, width, height).IsEmpty()) << width << "x" << height;
    }
    EXPECT_TRUE(Extensions::MyResize(Texture(), 4, 4).IsEmpty());
}

/// Hands out a texture of one colour at whatever size it is asked for, and remembers the sizes.
class FlatRasteriser final : public engine::SpriteRasteriser {
public:
    // Holds a reference to the caller's list, which must outlive every call to Rasterise.
    explicit FlatRasteriser(std::vector<Vec2i>& asked) : asked(asked) {}

    Texture Rasterise(const engine::Sprite&, Vec2i size) override {
        asked.push_back(size);
        Texture texture(size.x, size.y);
        for (Rgba8& pixel : texture.Pixels()) pixel = Rgba8(10, 20, 30, 255);
        return texture;
    }

private:
    std::vector<Vec2i>& asked;
};

class ExtensionsSpriteTextureTest : public EngineTest {
protected:
    // The sizes are passed as text and go into the SVG unchanged, so a test can give fractions of
    // a pixel.
    static std::unique_ptr<engine::Sprite> SpriteOfSize(const std::string& width, const std::string& height) {
        auto sprite = std::make_unique<engine::Sprite>();
        sprite->ReadFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + width + R"(" height=")" + height +
                         R"("/>)");
        return sprite;
    }

    std::vector<Vec2i> asked;
};

TEST_F(ExtensionsSpriteTextureTest, WithoutARasteriserASpriteCannotBecomeATexture) {
    const auto sprite = SpriteOfSize("8", "8");
    // Caught by hand so that the message can be checked as well as the type. FAIL is reached only
    // if nothing was thrown.
    try {
        Extensions::CreateReadableTexture(*sprite);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("no sprite rasteriser is installed"));
    }
}

TEST_F(ExtensionsSpriteTextureTest, ASpriteIsRasterisedAtItsOwnSizeInWholePixels) {
    engine::SpriteRasteriser::Install(std::make_unique<FlatRasteriser>(asked));

    const Texture texture = Extensions::CreateReadableTexture(*SpriteOfSize("10.7", "4.2"));

    // Fractions are cut off, not rounded: 10.7 by 4.2 gives 10 by 4.
    EXPECT_EQ(texture.Size(), Vec2i(10, 4));
    EXPECT_EQ(texture.Pixel(9, 3), Rgba8(10, 20, 30, 255));
    // A width of 0.6 is cut to 0, so the result is empty whatever the height, and the list of
    // sizes keeps its single entry.
    EXPECT_TRUE(Extensions::CreateReadableTexture(*SpriteOfSize("0.6", "30")).IsEmpty());
    EXPECT_EQ(asked, std::vector<Vec2i>{Vec2i(10, 4)}) << "a sprite under a pixel wide is not drawn at all";
}

}  // namespace
