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
    return CountAndPay(delay, std::make_shared<Payment>());
}

engine::Routine UILevelScore::CountAndPay(float delay, std::shared_ptr<Payment> payment) {
    ResetScoreText();
    counting.push_back(payment);
    co_await engine::Seconds(delay);
    const engine::Tween count =
        Count(textScore, score, scoreAnimationTime, [this](float value) { SetTextScore(value); });
    co_await count;
    std::erase(counting, payment);
    const engine::Ref<UILevelScore> self = *this;
    // The screen may have hidden by the time the coins land, but the counter itself stays.
    _coinsAnimator->Animate(scoreImage->Position(), [self, payment] {
        if (self) self->Pay(*payment);
    });
}

engine::Tween UILevelScore::Count(float from, float to, float duration, std::function<void(float)> show) {
    return engine::Tween::Value<float>(from, to, duration, std::move(show), *this);
}

void UILevelScore::OnDisable() {
    // The routines end with the screen; what they were counting is owed all the same.
    engine::Tweens::Kill(*this);
    const std::vector<std::shared_ptr<Payment>> owed = std::exchange(counting, {});
    for (const std::shared_ptr<Payment>& payment : owed) Pay(*payment);
}

void UILevelScore::Pay(Payment& payment) {
    if (payment.paid) return;
    payment.paid = true;
    _resourcesController->SetCoins(engine::SaturatingAdd(_resourcesController->Coins(), engine::ToInt(score)));
}

CONTENT_TYPE(UILevelScore);

}  // namespace Varnel::UI
