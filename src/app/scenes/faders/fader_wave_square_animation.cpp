/*
 * Orders the grid's squares by their distance from a random point of the screen, so that the base
 * class, which starts them in list order, spreads the fade outward from it.
 */
#include "app/scenes/faders/fader_wave_square_animation.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderWaveSquareAnimation);

void FaderWaveSquareAnimation::OrderParts() {
    const engine::Screen& screen = engine::App().screen;
    const int x = engine::Random().Range(0, screen.width);
    const int y = engine::Random().Range(0, screen.height);
    // Fixed before sorting, because the distance is computed anew for each comparison and must
    // stay consistent throughout.
    const engine::Vec2 start(x, y);
    const auto distance = [start](const engine::Ref<engine::Image>& part) {
        return glm::distance(engine::Vec2(part->GetTransform().Position()), start);
    };
    std::vector<engine::Ref<engine::Image>> sorted = parts;
    std::ranges::stable_sort(sorted, {}, distance);
    parts = std::move(sorted);
}

}  // namespace Varnel::SceneFader
