/*
 * Derives the dots from the game clock alone, so no state is kept between calls.
 */
#include "app/scenes/faders/loading_caption.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace Varnel::SceneFader {

std::string LoadingCaption(const std::string& caption, float dotsSpeed) {
    const auto time = static_cast<float>(engine::Clock::Time());
    // At speed 1, a time of 6.5 s leaves 2.5 after the remainder by 4, hence two dots.
    const int dots = engine::ToInt(std::floor(std::fmod(time * dotsSpeed, 4.f)));
    // A negative speed makes the remainder negative; the clamp then gives no dots.
    return caption + std::string(static_cast<size_t>(std::max(dots, 0)), '.');
}

}  // namespace Varnel::SceneFader
