/*
 * Switches three buttons between a pending offer, with continue hidden, and a rewarded one, with
 * only continue left. No-thanks is delayed by a coroutine on the given screen, whose item is kept
 * so that a reward can cancel it. `Show` sets back what `Hide` and `Rewarded` changed, so an offer
 * can be shown again.
 */
#include "screens/end/reward_offer.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "helpers/routines/coroutine_timers.h"

namespace Varnel::UI {

void RewardOffer::Fields(engine::FieldList& fields) {
    fields.Required("rewardButton", rewardButton);
    fields.Required("noThanksButton", noThanksButton);
    fields.Optional("noThanksButtonShowDelay", noThanksButtonShowDelay, engine::AtLeast(0));
}

void RewardOffer::Show(engine::Component& screen, engine::Button& continueButton) {
    rewardButton->SetInteractable(true);
    rewardButton->GetObject().SetActive(true);
    noThanksButton->GetObject().SetActive(false);
    continueButton.GetObject().SetActive(false);
    const engine::Ref<engine::Button> noThanks = noThanksButton;
    noThanksButtonCoroutineItem = Helpers::CoroutineTimers::WaitAndDoCoroutine(
        screen, noThanksButtonShowDelay, [noThanks] { noThanks->GetObject().SetActive(true); });
}

void RewardOffer::Hide() {
    rewardButton->SetInteractable(false);
}

void RewardOffer::Rewarded(engine::Button& continueButton) {
    continueButton.GetObject().SetActive(true);
    rewardButton->GetObject().SetActive(false);
    // Without this, a reward at 2 s would still be followed by no-thanks appearing at 4 s.
    if (noThanksButtonCoroutineItem) noThanksButtonCoroutineItem->Stop();
    noThanksButton->GetObject().SetActive(false);
}

}  // namespace Varnel::UI
