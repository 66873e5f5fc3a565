/*
 * Adds a reward offer to the lose screen: each step runs the base screen's part first, then the
 * offer's, and the two buttons lead to virtual handlers.
 */
#include "screens/end/base_reward_lose_ui.h"

#include "engine/content/fields.h"

namespace Varnel::UI {

void BaseRewardLoseUI::Fields(engine::FieldList& fields) {
    LoseUI::Fields(fields);
    offer.Fields(fields);
}

void BaseRewardLoseUI::Init() {
    LoseUI::Init();
    offer.rewardButton->OnClick.Subscribe(this, &BaseRewardLoseUI::OnRewardButtonClicked);
    offer.noThanksButton->OnClick.Subscribe(this, &BaseRewardLoseUI::OnNoThanksButtonClicked);
}

void BaseRewardLoseUI::Show() {
    LoseUI::Show();
    // Follows the base show so that the offer settles the continue button's state last.
    offer.Show(*this, *continueButton);
}

void BaseRewardLoseUI::Hide() {
    LoseUI::Hide();
    offer.Hide();
}

void BaseRewardLoseUI::OnNoThanksButtonClicked() {
    OnRestartButtonClicked();
}

void BaseRewardLoseUI::OnRewardedAdShown() {
    if (!IsOpen()) return;
    offer.Rewarded(*continueButton);
}

}  // namespace Varnel::UI
