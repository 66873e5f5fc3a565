/*
 * Adds a bonus and a total to the score counter and counts them up once the base class's routine
 * has ended. The setters recompute the total at each change, while the shown values are stored
 * separately and serve as the starting points of the counts. Paying is left to the base class.
 */
#include "screens/score/ui_level_score_bonus.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"

namespace Varnel::UI {

void UILevelScoreBonus::Fields(engine::FieldList& fields) {
    UILevelScore::Fields(fields);
    fields.Required("totalText", totalText);
    fields.Required("bonusText", bonusText);
    fields.Optional("bonusTextFormat", bonusTextFormat);
    fields.Optional("bonusAnimationTime", bonusAnimationTime, engine::AtLeast(0));
    fields.Optional("totalAnimationTime", totalAnimationTime, engine::AtLeast(0));
    fields.Optional("delayBetweenAnimations", delayBetweenAnimations, engine::AtLeast(0));
}

// `AddScore` in the base class also ends up here through the virtual call, so the total follows it
// too.
void UILevelScoreBonus::SetScore(float value) {
    score = value;
    CalculateTotalScore();
}

void UILevelScoreBonus::SetBonus(float value) {
    bonus = value;
    CalculateTotalScore();
}

void UILevelScoreBonus::AddBonus(float value) {
    bonus += value;
    CalculateTotalScore();
}

void UILevelScoreBonus::ResetScore() {
    score = 0;
    bonus = 0;
    total = 0;
}

// The base routine calls this override before its delay, so all three texts are at zero from the
// start and the later counts begin there.
void UILevelScoreBonus::ResetScoreText() {
    SetTextScore(0);
    SetTextBonus(0);
    SetTextTotal(0);
}

void UILevelScoreBonus::SetTextBonus(float value) {
    textBonus = value;
    bonusText->SetText(engine::ToText(value, bonusTextFormat));
}

void UILevelScoreBonus::SetTextTotal(float value) {
    textTotal = value;
    totalText->SetText(engine::ToText(value, scoreTextFormat));
}

engine::Routine UILevelScoreBonus::AnimationCoroutine(float delay) {
    return BonusRoutine(delay);
}

engine::Routine UILevelScoreBonus::BonusRoutine(float delay) {
    // The qualified name matters: a plain virtual call would come back to this class and never
    // reach the base count. The awaited routine ends when the coins set off, not when they land.
    engine::Routine scoreCount = UILevelScore::AnimationCoroutine(delay);
    co_await scoreCount;
    co_await engine::Seconds(delayBetweenAnimations);
    // Not awaited, so the next pause runs alongside this count. With the defaults the total starts
    // after 0.3 s, while the bonus takes 0.5 s.
    Count(textBonus, bonus, bonusAnimationTime, [this](float value) { SetTextBonus(value); });
    co_await engine::Seconds(delayBetweenAnimations);
    Count(textTotal, total, totalAnimationTime, [this](float value) { SetTextTotal(value); });
}

CONTENT_TYPE(UILevelScoreBonus);

}  // namespace Varnel::UI
