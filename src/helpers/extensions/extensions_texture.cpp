#include "engine/render/sprite_rasteriser.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "helpers/extensions/extensions.h"

namespace {

/// Which of `count` source pixels a point sample at the centre of target pixel `index` of `targetCount` lands on; 0
/// when there are none, which leaves a crop truncated to nothing on the pixel just past its middle.
int NearestSource(int index, int targetCount, int count) {
    return static_cast<int>((2 * static_cast<int64_t>(index) + 1) * count / (2 * static_cast<int64_t>(targetCount)));
}

}  // namespace

engine::Texture Extensions::CreateReadableTexture(const engine::Sprite& sprite) {
    engine::SpriteRasteriser& rasteriser = engine::SpriteRasteriser::Get();
    const engine::Vec2i size(engine::ToInt(sprite.Size().x), engine::ToInt(sprite.Size().y));
    if (size.x < 1 || size.y < 1) return {};
    return rasteriser.Rasterise(sprite, size);
}

engine::Texture Extensions::MyResize(const engine::Texture& texture, int width, int height) {
    if (width < 1 || height < 1 || texture.IsEmpty()) return {};
    const int64_t sourceWidth = texture.Width(), sourceHeight = texture.Height();
    // Whole-number arithmetic keeps the truncated crop exact, where a float aspect ratio could lose a pixel.
    const bool wider = sourceWidth * height > static_cast<int64_t>(width) * sourceHeight;
    const auto cropWidth = static_cast<int>(wider ? sourceHeight * width / height : sourceWidth);
    const auto cropHeight = static_cast<int>(wider ? sourceHeight : sourceWidth * height / width);
    const int left = (texture.Width() - cropWidth) / 2;
    const int bottom = (texture.Height() - cropHeight) / 2;

    engine::Texture resized(width, height);
    for (int y = 0; y < height; ++y) {
        const int sourceY = bottom + NearestSource(y, height, cropHeight);
        for (int x = 0; x < width; ++x) {
            resized.SetPixel(x, y, texture.Pixel(left + NearestSource(x, width, cropWidth), sourceY));
        }
    }
    return resized;
}
