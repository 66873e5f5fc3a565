/*
 * Shuffles `parts` in place with draws from the game's random stream, so the authored order is not
 * kept.
 */
#include "app/scenes/fader_random_square_animation.h"

#include "app/scenes/curtain_random.h"
#include "engine/content/fields.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderRandomSquareAnimation);

void FaderRandomSquareAnimation::OrderParts() {
    Shuffle(parts);
    parts = std::vector<engine::Ref<engine::Image>>(parts);
}

}  // namespace Varnel::SceneFader
