/*
 * Ties a countdown to the reward lose screen: showing starts it, and no-thanks or a reward stops
 * it. Continue is overridden to close the screen without the base's payment and map load.
 */
#include "screens/end/revive_lose_ui.h"

#include "engine/content/fields.h"
#include "helpers/taptic.h"
#include "screens/end/revive_timer_ui.h"

namespace Varnel::UI {

void ReviveLoseUI::Fields(engine::FieldList& fields) {
    BaseRewardLoseUI::Fields(fields);
    fields.Required("reviveTimerUI", reviveTimerUI);
}

void ReviveLoseUI::Show() {
    BaseRewardLoseUI::Show();
    reviveTimerUI->StartTimer();
}

void ReviveLoseUI::OnRestartButtonClicked() {
    if (!IsOpen()) return;
    Taptic::Selection();
    Hide();
}

void ReviveLoseUI::OnNoThanksButtonClicked() {
    // The base is named explicitly because a plain call would reach this class's override, which
    // only hides.
    LoseUI::OnRestartButtonClicked();
    reviveTimerUI->StopTimer();
}

void ReviveLoseUI::OnRewardedAdShown() {
    if (!IsOpen()) return;
    BaseRewardLoseUI::OnRewardedAdShown();
    reviveTimerUI->StopTimer();
}

void ReviveLoseUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

CONTENT_TYPE(ReviveLoseUI);

}  // namespace Varnel::UI
