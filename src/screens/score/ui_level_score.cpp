/*
 * Counts a reward up on screen and pays it into the coin balance. A payment is held in `counting`
 * from the start of its routine until its coins set off, and by the flight's callback after that.
 * Whichever of the two ends it, hiding the screen or landing the coins, goes through `Pay`, whose
 * flag lets a payment through once.
 */
#include "screens/score/ui_level_score.h"

#include <algorithm>

#include "app/progress/game_resources_controller.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/container.h"
#include "engine/tween/tweens.h"
#include "screens/score/coins_animator.h"

namespace Varnel::UI {

void UILevelScore::Fields(engine::FieldList& fields) {
    fields.Required("scoreText", scoreText);
    fields.Required("scoreImage", scoreImage);
    fields.Optional("scoreTextFormat", scoreTextFormat);
    fields.Optional("scoreAnimationTime", scoreAnimationTime, engine::AtLeast(0));
}

void UILevelScore::Inject(engine::Container& container) {
    _coinsAnimator = container.Resolve<CoinsAnimator>();
    _resourcesController = container.Resolve<GameResourcesController>();
}

void UILevelScore::AnimateScore(float delay) {
    StartRoutine(AnimationCoroutine(delay));
}

void UILevelScore::SetTextScore(float value) {
    textScore = value;
    scoreText->SetText(engine::ToText(value, scoreTextFormat));
}

engine::Routine UILevelScore::AnimationCoroutine(float delay) {
    // A new payment for each call keeps overlapping counts apart. It is shared because the
    // routine, the `counting` list and the flight's callback hold it in turn.
    return CountAndPay(delay, std::make_shared<Payment>());
}

engine::Routine UILevelScore::CountAndPay(float delay, std::shared_ptr<Payment> payment) {
    ResetScoreText();
    // Listed before the delay, so a screen that hides during the delay still pays.
    counting.push_back(payment);
    co_await engine::Seconds(delay);
    // Fixes the amount for good: a score set after this point changes neither this count's end nor
    // its payment.
    payment->amount = score;
    const engine::Tween count =
        Count(textScore, score, scoreAnimationTime, [this](float value) { SetTextScore(value); });
    co_await count;
    // From here the flight's callback owes the payment, so `OnDisable` must no longer find it.
    std::erase(counting, payment);
    // The coins may land after the screen, or the counter itself, has gone.
    const engine::Ref<GameResourcesController> resources = _resourcesController;
    _coinsAnimator->Animate(scoreImage->Position(), [resources, payment] {
        if (resources) Pay(*resources, *payment, *payment->amount);
    });
}

engine::Tween UILevelScore::Count(float from, float to, float duration, std::function<void(float)> show) {
    // Passing this component ties the tween to it, which lets `OnDisable` kill the counts by the
    // same object.
    return engine::Tween::Value<float>(from, to, duration, std::move(show), *this);
}

void UILevelScore::OnDisable() {
    // The routines end with the screen; what they were counting is owed all the same.
    engine::Tweens::Kill(*this);
    // Empties the member before paying, so the loop runs over a list of its own.
    const std::vector<std::shared_ptr<Payment>> owed = std::exchange(counting, {});
    for (const std::shared_ptr<Payment>& payment : owed) {
        // A count still in its delay has no amount yet and pays the score as it stands now.
        Pay(*_resourcesController, *payment, payment->amount.value_or(score));
    }
}

void UILevelScore::Pay(GameResourcesController& resources, Payment& payment, float amount) {
    if (payment.paid) return;
    payment.paid = true;
    // Each payment is truncated before it is added, so 12.9 adds 12. A sum too large for the
    // balance stops at the limit instead of wrapping round.
    resources.SetCoins(engine::SaturatingAdd(resources.Coins(), engine::ToInt(amount)));
}

CONTENT_TYPE(UILevelScore);

}  // namespace Varnel::UI
