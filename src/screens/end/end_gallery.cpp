/*
 * Shows the end screens one at a time, outside a battle, with amounts taken from the content
 * fields. Creation prepares the save and the resources; enabling then connects the buttons and the
 * balance text, and disabling disconnects them. Each show button opens the screen at its own index
 * after closing the open ones. The rewarded button plays the part of a finished advertisement, and
 * the count button runs the two score displays.
 */
#include "screens/end/end_gallery.h"

#include "app/progress/game_resources_controller.h"
#include "app/saves/i_save_load_system.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/container.h"
#include "screens/end/base_reward_lose_ui.h"
#include "screens/end/base_reward_win_ui.h"
#include "screens/end/shard_reward_controller_ui.h"
#include "screens/score/ui_level_score_bonus.h"

CONTENT_TYPE(EndGallery);

void EndGallery::Fields(engine::FieldList& fields) {
    fields.Required("screens", screens);
    fields.Required("showButtons", showButtons);
    fields.Required("closeButton", closeButton);
    fields.Required("rewardedButton", rewardedButton);
    fields.Required("score", score);
    fields.Required("bonusScore", bonusScore);
    fields.Required("countButton", countButton);
    fields.Required("balanceText", balanceText);
    fields.Optional("levelCoins", levelCoins, engine::AtLeast(0));
    fields.Optional("shardRewards", shardRewards);
    fields.Optional("scoreAmount", scoreAmount, engine::AtLeast(0));
    fields.Optional("bonusFactor", bonusFactor, engine::AtLeast(0));
}

void EndGallery::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
    resources = container.Resolve<GameResourcesController>();
}

// `OnEnable` pairs buttons and screens by position and `ShowScreen` indexes without a check, so
// the two lists must be equally long.
void EndGallery::OnValidate() {
    if (showButtons.size() != screens.size()) throw std::invalid_argument("each screen needs its show button");
}

void EndGallery::OnCreate() {
    // A gallery opens without the boot, which would have read the save and started saving the balance. Another
    // screen of the persistent UI may have read the save already.
    if (!saveLoadSystem->Data()) saveLoadSystem->Initialize();
    resources->Initialize();
}

void EndGallery::OnEnable() {
    for (size_t index = 0; index < showButtons.size(); ++index) {
        // The index is captured by value, since the loop variable is gone by the time of a click.
        showButtons[index]->OnClick.Subscribe(this, [this, index] { ShowScreen(index); });
    }
    closeButton->OnClick.Subscribe(this, &EndGallery::CloseScreens);
    rewardedButton->OnClick.Subscribe(this, &EndGallery::RewardScreens);
    countButton->OnClick.Subscribe(this, &EndGallery::CountScores);
    resources->OnResourcesChanged.Subscribe(this, &EndGallery::ShowBalance);
    // The event reports later changes, so the present balance is written once here.
    ShowBalance();
}

void EndGallery::OnDisable() {
    for (const engine::Ref<engine::Button>& button : showButtons) button->OnClick.Unsubscribe(this);
    closeButton->OnClick.Unsubscribe(this);
    rewardedButton->OnClick.Unsubscribe(this);
    countButton->OnClick.Unsubscribe(this);
    resources->OnResourcesChanged.Unsubscribe(this);
}

// Win screens get their amounts before they show: levelCoins of 50 reads "+50". Other screens fail
// the cast and simply open.
void EndGallery::ShowScreen(size_t index) {
    CloseScreens();
    Varnel::UI::BaseUIBehaviour& screen = *screens[index];
    if (auto* win = dynamic_cast<Varnel::UI::WinUI*>(&screen)) {
        win->RewardCurrencyText()->SetText(engine::Format("+{0}", levelCoins));
        win->ShardRewardControllerUI()->ShowShardReward(shardRewards);
    }
    screen.Show();
}

void EndGallery::CloseScreens() {
    for (const engine::Ref<Varnel::UI::BaseUIBehaviour>& screen : screens) {
        if (screen->IsOpen()) screen->Hide();
    }
}

// Goes through the whole list without asking which screen is open, because the handlers in the two
// base classes ignore a closed one. Screens without an offer match neither cast.
void EndGallery::RewardScreens() {
    for (const engine::Ref<Varnel::UI::BaseUIBehaviour>& screen : screens) {
        if (auto* lose = dynamic_cast<Varnel::UI::BaseRewardLoseUI*>(screen.Get())) lose->OnRewardedAdShown();
        if (auto* win = dynamic_cast<Varnel::UI::BaseRewardWinUI*>(screen.Get())) win->OnRewardedAdShown();
    }
}

// Both displays get the same amount, and the bonus one also its factor, so they can be compared
// side by side.
void EndGallery::CountScores() {
    score->AnimateScore(0);
    score->SetScore(scoreAmount);
    bonusScore->AnimateScore(0);
    bonusScore->SetScore(scoreAmount);
    bonusScore->SetBonus(bonusFactor);
}

void EndGallery::ShowBalance() {
    balanceText->SetText(engine::ToText(resources->Coins()));
}
