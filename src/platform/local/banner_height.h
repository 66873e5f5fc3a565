#pragma once

#include "engine/core/application.h"

namespace platform {

/// Pixels at the bottom of the screen that a banner advertisement takes: a step function of the screen's height in
/// units of its density (one unit for each 160 dots per inch). The layout keeps this strip free whether or not a banner
/// is shown, and the placeholder banner fills exactly this strip.
int BannerHeight(const engine::Screen& screen);

}  // namespace platform
