/*
 * Picks the banner's height in pixels from the screen's height and density.
 */
#include "platform/local/banner_height.h"

#include "engine/core/math.h"

namespace platform {

int BannerHeight(const engine::Screen& screen) {
    const int density = engine::RoundToInt(screen.dpi / 160.f);
    const int height = screen.height;
    if (height <= 400 * density) return 32 * density;
    // At 320 dpi the density is 2: a height of 1280 is within 1440 and gives 128.
    if (height <= 720 * density) return 64 * density;
    if (height <= 896 * density) return 72 * density;
    return 96 * density;
}

}  // namespace platform
