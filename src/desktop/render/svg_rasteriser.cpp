#include "desktop/render/svg_rasteriser.h"

#include <cassert>
#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/ui/sprite.h"

namespace desktop {
namespace {

/// The picture as a surface of RGBA bytes in memory order, rows from the top; null when it cannot be drawn.
SDL_Surface* DrawRgba(const std::string& svg, engine::Vec2i size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = source ? IMG_LoadSizedSVG_RW(source, size.x, size.y) : nullptr;
    if (source) SDL_RWclose(source);
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    return rgba;
}

}  // namespace

engine::Texture SvgRasteriser::Rasterise(const engine::Sprite& sprite, engine::Vec2i size) {
    assert(size.x >= 1 && size.y >= 1);
    SDL_Surface* rgba = DrawRgba(sprite.Svg(), size);
    if (!rgba) throw std::runtime_error(std::string("a sprite cannot be rasterised: ") + SDL_GetError());
    // The loader keeps the picture's proportions and rounds its size up, so it may differ from the one asked for by
    // a pixel or more; the texture keeps the asked size and the surface's upper-left part.
    engine::Texture texture(size.x, size.y);
    const int width = std::min(size.x, rgba->w);
    const int rows = std::min(size.y, rgba->h);
    for (int row = 0; row < rows; ++row) {
        const auto* line = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        std::memcpy(&texture.Pixels()[static_cast<size_t>(size.y - 1 - row) * static_cast<size_t>(size.x)], line,
                    static_cast<size_t>(width) * sizeof(engine::Rgba8));
    }
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace desktop
