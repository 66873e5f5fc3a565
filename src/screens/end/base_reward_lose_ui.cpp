#include "screens/end/base_reward_lose_ui.h"

#include "engine/content/fields.h"
#include "helpers/routines/coroutine_timers.h"

namespace Varnel::UI {

void BaseRewardLoseUI::Fields(engine::FieldList& fields) {
    LoseUI::Fields(fields);
    fields.Required("rewardButton", rewardButton);
    fields.Required("noThanksButton", noThanksButton);
    fields.Optional("noThanksButtonShowDelay", noThanksButtonShowDelay, engine::AtLeast(0));
}

void BaseRewardLoseUI::Init() {
    LoseUI::Init();
    rewardButton->OnClick.Subscribe(this, &BaseRewardLoseUI::OnRewardButtonClicked);
    noThanksButton->OnClick.Subscribe(this, &BaseRewardLoseUI::OnNoThanksButtonClicked);
}

void BaseRewardLoseUI::Show() {
    LoseUI::Show();
    rewardButton->SetInteractable(true);
    rewardButton->GetObject().SetActive(true);
    noThanksButton->GetObject().SetActive(false);
    continueButton->GetObject().SetActive(false);
    const engine::Ref<engine::Button> noThanks = noThanksButton;
    noThanksButtonCoroutineItem = Helpers::CoroutineTimers::WaitAndDoCoroutine(
        *this, noThanksButtonShowDelay, [noThanks] { noThanks->GetObject().SetActive(true); });
}

void BaseRewardLoseUI::Hide() {
    LoseUI::Hide();
    rewardButton->SetInteractable(false);
}

void BaseRewardLoseUI::OnNoThanksButtonClicked() {
    OnRestartButtonClicked();
}

void BaseRewardLoseUI::OnRewardedAdShown() {
    if (!IsOpen()) return;
    continueButton->GetObject().SetActive(true);
    rewardButton->GetObject().SetActive(false);
    if (noThanksButtonCoroutineItem) noThanksButtonCoroutineItem->Stop();
    noThanksButton->GetObject().SetActive(false);
}

}  // namespace Varnel::UI
