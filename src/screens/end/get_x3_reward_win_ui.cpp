/*
 * Counts twice on one score counter: toward 100 as the win screen shows, then, if the offer is
 * rewarded while the screen is open, toward the rest of the tripled amount.
 */
#include "screens/end/get_x3_reward_win_ui.h"

#include "engine/content/fields.h"
#include "helpers/taptic.h"
#include "screens/end/reward_amounts.h"
#include "screens/score/ui_level_score.h"

namespace Varnel::UI {

void GetX3RewardWinUI::Fields(engine::FieldList& fields) {
    BaseRewardWinUI::Fields(fields);
    fields.Required("score", score);
    fields.Optional("scoreAnimationDelay", scoreAnimationDelay, engine::AtLeast(0));
}

void GetX3RewardWinUI::Show() {
    BaseRewardWinUI::Show();
    score->AnimateScore(scoreAnimationDelay);
    score->SetScore(RewardAmounts::Base);
}

void GetX3RewardWinUI::OnRewardedAdShown() {
    if (!IsOpen()) return;
    BaseRewardWinUI::OnRewardedAdShown();
    score->AnimateScore(scoreAnimationDelay);
    // The tripled amount includes the base, so 300 - 100 = 200 keeps the total at 300.
    score->SetScore(RewardAmounts::Tripled - RewardAmounts::Base);
}

void GetX3RewardWinUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

CONTENT_TYPE(GetX3RewardWinUI);

}  // namespace Varnel::UI
