/*
 * Starts the counter toward 100 when the lose screen shows and, once the offer is rewarded on a
 * screen that is still open, starts it again for the rest of the tripled amount.
 */
#include "screens/end/get_x3_reward_lose_ui.h"

#include "engine/content/fields.h"
#include "helpers/taptic.h"
#include "screens/end/reward_amounts.h"
#include "screens/score/ui_level_score.h"

namespace Varnel::UI {

void GetX3RewardLoseUI::Fields(engine::FieldList& fields) {
    BaseRewardLoseUI::Fields(fields);
    fields.Required("score", score);
    fields.Optional("scoreAnimationDelay", scoreAnimationDelay, engine::AtLeast(0));
}

void GetX3RewardLoseUI::Show() {
    BaseRewardLoseUI::Show();
    score->AnimateScore(scoreAnimationDelay);
    score->SetScore(RewardAmounts::Base);
}

void GetX3RewardLoseUI::OnRewardedAdShown() {
    if (!IsOpen()) return;
    BaseRewardLoseUI::OnRewardedAdShown();
    score->AnimateScore(scoreAnimationDelay);
    // The first count has covered the base, so only the rest is counted: 300 - 100 = 200.
    score->SetScore(RewardAmounts::Tripled - RewardAmounts::Base);
}

void GetX3RewardLoseUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

CONTENT_TYPE(GetX3RewardLoseUI);

}  // namespace Varnel::UI
