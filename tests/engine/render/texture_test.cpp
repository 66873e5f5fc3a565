/*
 * Checks how a texture lays out its pixels and what it does with a size it cannot hold. It needs
 * no engine launch, so these are plain tests without a fixture.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Rgba8;
using engine::Texture;

TEST(TextureTest, StoresRowsFromTheBottomStartingTransparent) {
    Texture texture(3, 2, Texture::Filter::Point);
    EXPECT_EQ(texture.Size(), engine::Vec2i(3, 2));
    EXPECT_EQ(texture.GetFilter(), Texture::Filter::Point);
    ASSERT_EQ(texture.Pixels().size(), 6u);
    for (const Rgba8 pixel : texture.Pixels()) EXPECT_EQ(pixel, Rgba8(0, 0, 0, 0));

    // A pixel's index is y * width + x, so (2, 0) lands at 2 and (0, 1) at 3.
    texture.SetPixel(2, 0, Rgba8(1, 2, 3, 4));
    texture.SetPixel(0, 1, Rgba8(5, 6, 7, 8));

    EXPECT_EQ(texture.Pixels()[2], Rgba8(1, 2, 3, 4)) << "the end of the bottom row";
    EXPECT_EQ(texture.Pixels()[3], Rgba8(5, 6, 7, 8)) << "the start of the row above";
    EXPECT_EQ(texture.Pixel(0, 1), Rgba8(5, 6, 7, 8));
}

TEST(TextureTest, ASizeBelowOneEitherWayIsEmpty) {
    // One bad side is enough: 0 by 4 reports a size of 0 by 0, not the side that was valid.
    for (const auto& [width, height] : {std::pair(0, 4), std::pair(4, 0), std::pair(-2, 3)}) {
        const Texture texture(width, height);
        EXPECT_TRUE(texture.IsEmpty()) << width << "x" << height;
        EXPECT_EQ(texture.Size(), engine::Vec2i(0, 0)) << width << "x" << height;
    }
    EXPECT_TRUE(Texture().IsEmpty());
    EXPECT_EQ(Texture().GetFilter(), Texture::Filter::Linear);
}

}  // namespace
