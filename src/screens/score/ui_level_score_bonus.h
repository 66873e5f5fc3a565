#pragma once

#include "screens/score/ui_level_score.h"

namespace Varnel::UI {

/// A score counter with a bonus factor and a total, each counted in turn after the score. The total is the score
/// times the bonus, kept so by every change of either; it is shown, and only the score is paid.
class UILevelScoreBonus final : public UILevelScore {
public:
    void Fields(engine::FieldList& fields) override;

    void SetScore(float value) override;
    void SetBonus(float value);
    void AddBonus(float value);
    void CalculateTotalScore() { total = score * bonus; }
    void ResetScore() override;
    /// The score, the bonus and the total show zero, in that order.
    void ResetScoreText() override;

    float Bonus() const { return bonus; }
    float Total() const { return total; }
    float TextBonus() const { return textBonus; }
    float TextTotal() const { return textTotal; }
    void SetTextBonus(float value);
    /// In the score's format.
    void SetTextTotal(float value);

protected:
    /// The score's count and pay, then after a pause the bonus's count, and after another the total's.
    engine::Routine AnimationCoroutine(float delay) override;

private:
    engine::Routine BonusRoutine(float delay);

    engine::Ref<engine::Text> totalText;
    engine::Ref<engine::Text> bonusText;
    std::string bonusTextFormat = "F1";
    float bonusAnimationTime = 0.5f;      ///< Seconds that the bonus's count lasts.
    float totalAnimationTime = 1;         ///< Seconds that the total's count lasts.
    float delayBetweenAnimations = 0.3f;  ///< Seconds of game time before the bonus's count and before the total's.
    float bonus = 0;
    float total = 0;
    float textBonus = 0;
    float textTotal = 0;
};

}  // namespace Varnel::UI
