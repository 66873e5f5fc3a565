/*
 * Allocates a texture's pixels and maps coordinates to their place in the row-by-row store.
 */
#include "engine/render/texture.h"

#include <cassert>

namespace engine {

Texture::Texture(int width, int height, Filter filter) : filter(filter) {
    if (width < 1 || height < 1) return;
    this->width = width;
    this->height = height;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Rgba8(0));
}

size_t Texture::Index(int x, int y) const {
    assert(x >= 0 && x < width && y >= 0 && y < height && "a pixel outside the texture");
    // In a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

}  // namespace engine
