/*
 * Opens the end screen with continue enabled and its effects playing. Continue hides the screen,
 * clears the shard cards, swaps the battle UI for the meta UI and loads the map scene. `Inject`
 * must have run before continue is pressed, since leaving goes through the menu it resolves.
 */
#include "screens/end/win_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "helpers/taptic.h"
#include "screens/end/shard_reward_controller_ui.h"
#include "screens/menu_ui.h"

namespace Varnel::UI {
namespace {

constexpr int MapScene = 1;

}  // namespace

void WinUI::Fields(engine::FieldList& fields) {
    BaseEndScreenUI::Fields(fields);
    fields.Required("continueButton", continueButton);
    fields.Optional("effects", effects);
    fields.Required("rewardCurrebcyText", rewardCurrebcyText);
    fields.Required("shardRewardControllerUI", shardRewardControllerUI);
}

void WinUI::Inject(engine::Container& container) {
    menuUI = container.Resolve<MenuUI>();
}

void WinUI::Init() {
    BaseEndScreenUI::Init();
    continueButton->OnClick.Subscribe(this, &WinUI::OnContinueButtonClicked);
}

void WinUI::Show() {
    BaseEndScreenUI::Show();
    continueButton->SetInteractable(true);
    PlayEffects();
}

void WinUI::Hide() {
    BaseEndScreenUI::Hide();
    continueButton->SetInteractable(false);
}

void WinUI::OnContinueButtonClicked() {
    // A tap that comes once the screen is closed must not load the map a second time.
    if (!IsOpen()) return;
    Taptic::Selection();
    Hide();
    shardRewardControllerUI->HideShardReward();
    menuUI->BattleUI()->Hide();
    menuUI->MetaUI()->Show();
    // The buff card UI may be absent, so it is tested before it is hidden.
    if (menuUI->BuffCardUI()) menuUI->BuffCardUI()->Hide();
    engine::Scenes::Load(MapScene);
}

void WinUI::PlayEffects() {
    for (const engine::Ref<engine::ParticleSystem>& effect : effects) effect->Play();
}

CONTENT_TYPE(WinUI);

}  // namespace Varnel::UI
