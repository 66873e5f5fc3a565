#pragma once

#include "engine/render/sprite_rasteriser.h"

namespace desktop {

/// Draws sprites with SDL2_image's SVG loader. It needs neither a window nor a GL context.
class SvgRasteriser final : public engine::SpriteRasteriser {
public:
    engine::Texture Rasterise(const engine::Sprite& sprite, engine::Vec2i size) override;
};

}  // namespace desktop
