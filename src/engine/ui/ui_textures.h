#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class Sprite;

/// The textures that UI draw lists refer to. The engine keeps what they should hold; the renderer turns each into a
/// texture of its own and refreshes it when its version changes.
class UiTextures {
public:
    enum class Kind { White, Alpha, Svg };

    struct Entry {
        Kind kind = Kind::White;
        Vec2i size{1};
        /// One byte of coverage per pixel, rows from the top, for `Alpha`.
        std::vector<uint8_t> pixels;
        /// The picture to rasterise at `size`, for `Svg`.
        const std::string* svg = nullptr;
        uint32_t version = 0;  ///< Raised whenever the pixels change.
    };

    /// The sprite rasterised at about that many pixels. Sizes are rounded up to a few steps per doubling, so a sprite
    /// that is being scaled does not ask for a new texture each frame.
    static UiTextureId ForSprite(const Sprite& sprite, Vec2 pixels);

    /// A new texture of coverage bytes, all zero.
    static UiTextureId AddAlpha(Vec2i size);
    static Entry& Edit(UiTextureId id);
    static const Entry& Get(UiTextureId id);
    static size_t Count();

    /// Rounds a texture size up to one of a few steps per doubling, at most 2048.
    static int RoundSize(float pixels);
};

}  // namespace engine
