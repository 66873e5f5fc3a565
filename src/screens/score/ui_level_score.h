#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

class CoinsAnimator;
class GameResourcesController;

namespace Varnel::UI {

/// The coin counter of the reward screens: it counts up from zero to its score, then sends coins flying from its
/// image into the coin counter, and adds what it counted to the one coin balance as the last coin lands.
///
/// Each start of the count is a payment of its own, of the score as it stood when the count began: two counts that
/// overlap both pay, and a score changed while coins fly changes only the counts after it, so the balance grows by
/// exactly what the counter showed. A count that its screen cuts short, by hiding before the coins have set off, pays
/// at once instead, so every count pays once.
class UILevelScore : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void Inject(engine::Container& container) override;

    virtual void SetScore(float value) { score = value; }
    void AddScore(float value) { SetScore(score + value); }
    virtual void ResetScore() { score = 0; }
    virtual void ResetScoreText() { SetTextScore(0); }

    /// Starts the count-and-pay routine. The counter shows zero at once and reads the score only after the delay, so
    /// the caller sets the score right after this call.
    void AnimateScore(float delay);

    float Score() const { return score; }
    float TextScore() const { return textScore; }
    /// Stores the value shown and writes it into the text in `scoreTextFormat`.
    void SetTextScore(float value);

protected:
    /// One count's payment: paid once, when its coins land or when its screen hides before they set off.
    struct Payment {
        std::optional<float> amount;  ///< The score that the count counts to, once it has begun.
        bool paid = false;
    };

    /// The count-and-pay routine, not started: zero at once, the delay, the count, then the coin flight.
    virtual engine::Routine AnimationCoroutine(float delay);
    /// Counts a shown value to its end over `duration`, with the tweening's default ease.
    engine::Tween Count(float from, float to, float duration, std::function<void(float)> show);

    void OnDisable() override;

    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Transform> scoreImage;  ///< Where the coins set off.
    std::string scoreTextFormat = "F1";
    float scoreAnimationTime = 1;  ///< Seconds that the count lasts.
    engine::Ref<CoinsAnimator> _coinsAnimator;
    engine::Ref<GameResourcesController> _resourcesController;
    float score = 0;
    float textScore = 0;

private:
    engine::Routine CountAndPay(float delay, std::shared_ptr<Payment> payment);
    /// Adds the amount, truncated to whole coins, to the balance, unless the payment has been made.
    static void Pay(GameResourcesController& resources, Payment& payment, float amount);

    /// Counts still under way whose coins have not set off.
    std::vector<std::shared_ptr<Payment>> counting;
};

}  // namespace Varnel::UI
