/*
 * Rasterises a tiny two-colour SVG through the installed rasteriser and compares single texels
 * with the colours expected. The fixture's constructor installs the rasteriser before it reads the
 * sprite, so a test just picks a target size. Rows of the texture count from the bottom, so the
 * SVG's upper row turns up at the highest y.
 */
#include "desktop/render/svg_rasteriser.h"

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using engine::Rgba8;
using engine::Vec2i;

const Rgba8 Red(255, 0, 0, 255);
const Rgba8 Blue(0, 0, 255, 255);
const Rgba8 Clear(0, 0, 0, 0);

/// The rasteriser that the program installs, reached as the engine reaches it.
class SvgRasteriserTest : public EngineTest {
protected:
    SvgRasteriserTest() {
        engine::SpriteRasteriser::Install(std::make_unique<SvgRasteriser>());
        // 4 by 2: the upper row red, the lower one blue.
        sprite.ReadFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">
            <rect x="0" y="0" width="4" height="1" fill="#ff0000"/>
            <rect x="0" y="1" width="4" height="1" fill="#0000ff"/></svg>)");
    }

    engine::Texture Rasterise(Vec2i size) { return engine::SpriteRasteriser::Get().Rasterise(sprite, size); }

    engine::Sprite sprite;
};

TEST_F(SvgRasteriserTest, DrawsTheSpriteAtItsOwnSizeWithTheTopRowLast) {
    const engine::Texture texture = Rasterise({4, 2});
    ASSERT_EQ(texture.Size(), Vec2i(4, 2));
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(texture.Pixel(x, 1), Red) << "column " << x;
        EXPECT_EQ(texture.Pixel(x, 0), Blue) << "column " << x;
    }
}

TEST_F(SvgRasteriserTest, KeepsTheAskedSizeAndThePicturesProportions) {
    const engine::Texture doubled = Rasterise({8, 4});
    ASSERT_EQ(doubled.Size(), Vec2i(8, 4));
    EXPECT_EQ(doubled.Pixel(7, 3), Red);
    EXPECT_EQ(doubled.Pixel(0, 0), Blue);

    // The 4 by 2 picture fits a 4 by 4 square at scale min(4/4, 4/2) = 1, so it covers the rows y
    // 3 and 2 and leaves y 1 and 0 untouched.
    const engine::Texture square = Rasterise({4, 4});
    ASSERT_EQ(square.Size(), Vec2i(4, 4));
    EXPECT_EQ(square.Pixel(1, 3), Red) << "the picture fills the top";
    EXPECT_EQ(square.Pixel(1, 2), Blue);
    EXPECT_EQ(square.Pixel(1, 1), Clear) << "and leaves the bottom transparent";
    EXPECT_EQ(square.Pixel(1, 0), Clear);
}

TEST_F(SvgRasteriserTest, APictureOfNoSizeCannotBeDrawn) {
    // Reading must succeed even for this size: an exception here would fail the test, as the error
    // is expected from drawing.
    sprite.ReadFile(R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"/>)");
    EXPECT_THROW(Rasterise({2, 2}), std::runtime_error);
}

}  // namespace
}  // namespace desktop
