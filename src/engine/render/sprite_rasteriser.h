#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite;

/// Draws sprites into pixels. Drawing SVG takes a renderer's library, so only a program with a renderer has one: it
/// installs it once its `Engine` is running, for that launch.
class SpriteRasteriser {
public:
    virtual ~SpriteRasteriser() = default;

    /// The sprite's picture in a texture of exactly that many pixels (each at least 1), scaled as large as it fits
    /// without changing its proportions, from the upper-left corner; whatever it leaves is transparent. Throws
    /// `std::runtime_error` when the picture cannot be drawn.
    virtual Texture Rasterise(const Sprite& sprite, Vec2i size) = 0;

    /// For this launch; a null one takes the installed one away.
    static void Install(std::unique_ptr<SpriteRasteriser> rasteriser);
    /// The installed one. Throws `std::runtime_error` when there is none.
    static SpriteRasteriser& Get();
};

}  // namespace engine
