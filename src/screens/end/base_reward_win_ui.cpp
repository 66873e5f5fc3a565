#include "screens/end/base_reward_win_ui.h"

#include "engine/content/fields.h"
#include "helpers/routines/coroutine_timers.h"

namespace Varnel::UI {

void BaseRewardWinUI::Fields(engine::FieldList& fields) {
    WinUI::Fields(fields);
    fields.Required("rewardButton", rewardButton);
    fields.Required("noThanksButton", noThanksButton);
    fields.Optional("noThanksButtonShowDelay", noThanksButtonShowDelay, engine::AtLeast(0));
}

void BaseRewardWinUI::Init() {
    WinUI::Init();
    rewardButton->OnClick.Subscribe(this, &BaseRewardWinUI::OnRewardButtonClicked);
    noThanksButton->OnClick.Subscribe(this, &BaseRewardWinUI::NoThanksButtonClicked);
}

void BaseRewardWinUI::Show() {
    WinUI::Show();
    rewardButton->SetInteractable(true);
    rewardButton->GetObject().SetActive(true);
    noThanksButton->GetObject().SetActive(false);
    continueButton->GetObject().SetActive(false);
    const engine::Ref<engine::Button> noThanks = noThanksButton;
    noThanksButtonCoroutineItem = Helpers::CoroutineTimers::WaitAndDoCoroutine(
        *this, noThanksButtonShowDelay, [noThanks] { noThanks->GetObject().SetActive(true); });
}

void BaseRewardWinUI::Hide() {
    WinUI::Hide();
    rewardButton->SetInteractable(false);
}

void BaseRewardWinUI::NoThanksButtonClicked() {
    OnContinueButtonClicked();
}

void BaseRewardWinUI::OnRewardedAdShown() {
    if (!IsOpen()) return;
    continueButton->GetObject().SetActive(true);
    rewardButton->GetObject().SetActive(false);
    if (noThanksButtonCoroutineItem) noThanksButtonCoroutineItem->Stop();
    noThanksButton->GetObject().SetActive(false);
}

}  // namespace Varnel::UI
