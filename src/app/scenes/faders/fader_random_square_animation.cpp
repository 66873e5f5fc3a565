/*
 * Shuffles the squares before each animated fade; the base class then starts them in list order,
 * which makes the pattern random.
 */
#include "app/scenes/faders/fader_random_square_animation.h"

#include "engine/content/fields.h"
#include "helpers/extensions/extensions.h"

namespace Varnel::SceneFader {

CONTENT_TYPE(FaderRandomSquareAnimation);

void FaderRandomSquareAnimation::OrderParts() {
    Extensions::Shuffle(parts);
    parts = std::vector<engine::Ref<engine::Image>>(parts);
}

}  // namespace Varnel::SceneFader
