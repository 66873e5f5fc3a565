/*
 * Keeps the launch's one sprite rasteriser, which must be installed before `Get` is called.
 */
#include "engine/render/sprite_rasteriser.h"

#include <stdexcept>

#include "engine/core/launch_state.h"

namespace engine {
namespace {

struct RasteriserState {
    std::unique_ptr<SpriteRasteriser> installed;
};

}  // namespace

void SpriteRasteriser::Install(std::unique_ptr<SpriteRasteriser> rasteriser) {
    // Destroys the rasteriser installed before, so references that `Get` returned earlier must no
    // longer be used.
    LaunchState<RasteriserState>().installed = std::move(rasteriser);
}

SpriteRasteriser& SpriteRasteriser::Get() {
    const auto& installed = LaunchState<RasteriserState>().installed;
    if (!installed) {
        throw std::runtime_error(
            "no sprite rasteriser is installed, so sprites cannot become pixels: only a program "
            "with a renderer can draw SVG");
    }
    return *installed;
}

}  // namespace engine
