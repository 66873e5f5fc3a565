/*
 * Adds a reward offer to the win screen: each step runs the base screen's part first, then the
 * offer's, and the two buttons lead to virtual handlers.
 */
#include "screens/end/base_reward_win_ui.h"

#include "engine/content/fields.h"

namespace Varnel::UI {

void BaseRewardWinUI::Fields(engine::FieldList& fields) {
    WinUI::Fields(fields);
    offer.Fields(fields);
}

void BaseRewardWinUI::Init() {
    WinUI::Init();
    offer.rewardButton->OnClick.Subscribe(this, &BaseRewardWinUI::OnRewardButtonClicked);
    offer.noThanksButton->OnClick.Subscribe(this, &BaseRewardWinUI::NoThanksButtonClicked);
}

void BaseRewardWinUI::Show() {
    WinUI::Show();
    offer.Show(*this, *continueButton);
}

void BaseRewardWinUI::Hide() {
    WinUI::Hide();
    offer.Hide();
}

void BaseRewardWinUI::NoThanksButtonClicked() {
    OnContinueButtonClicked();
}

void BaseRewardWinUI::OnRewardedAdShown() {
    // The base screen's open state decides, so a late answer cannot bring continue up on a closed
    // screen.
    if (!IsOpen()) return;
    offer.Rewarded(*continueButton);
}

}  // namespace Varnel::UI
