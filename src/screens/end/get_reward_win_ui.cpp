/*
 * Shows the win screen through its base and then starts the score counter toward 100 coins, after
 * a delay that content may set to 0 or more.
 */
#include "screens/end/get_reward_win_ui.h"

#include "engine/content/fields.h"
#include "screens/end/reward_amounts.h"
#include "screens/score/ui_level_score.h"

namespace Varnel::UI {

void GetRewardWinUI::Fields(engine::FieldList& fields) {
    WinUI::Fields(fields);
    fields.Required("score", score);
    fields.Optional("scoreAnimationDelay", scoreAnimationDelay, engine::AtLeast(0));
}

void GetRewardWinUI::Show() {
    WinUI::Show();
    score->AnimateScore(scoreAnimationDelay);
    score->SetScore(RewardAmounts::Base);
}

CONTENT_TYPE(GetRewardWinUI);

}  // namespace Varnel::UI
