#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "helpers/routines/coroutine_item.h"

namespace engine {
class Button;
}

namespace Varnel::UI {

/// The reward offer that the reward variants of the win and lose screens add: a reward button that shows at once, and
/// a no-thanks button that shows only after a delay, while continue stays hidden until the offer has been rewarded.
struct RewardOffer {
    /// Its fields, which the screen lists after its own.
    void Fields(engine::FieldList& fields);
    /// The offer up, no-thanks and continue hidden, and no-thanks shown after its delay, timed on the screen.
    void Show(engine::Component& screen, engine::Button& continueButton);
    /// The offer can no longer be pressed.
    void Hide();
    /// Continue up, offer and no-thanks hidden for good.
    void Rewarded(engine::Button& continueButton);

    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Button> noThanksButton;
    float noThanksButtonShowDelay = 4;  ///< Seconds of game time after `Show` before no-thanks shows.
    std::shared_ptr<Helpers::CoroutineItem> noThanksButtonCoroutineItem;
};

}  // namespace Varnel::UI
