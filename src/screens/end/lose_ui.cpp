/*
 * Gives a lost battle two ways out, both of which hide the screen: a rewarded revive that goes on
 * in place, and a continue that pays coins, saves, reports the failure and loads the map scene.
 * Both check `IsOpen` before acting. `Inject` must have run before either, since both use what it
 * resolves.
 */
#include "screens/end/lose_ui.h"

#include <exception>

#include "app/saves/i_save_load_system.h"
#include "battle/pause/pause_controller.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/scene/container.h"
#include "engine/scene/scenes.h"
#include "helpers/taptic.h"
#include "publisher_sdk/ads/ad_controller.h"
#include "publisher_sdk/facade/analytics_helper.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "screens/menu_ui.h"

namespace Varnel::UI {
namespace {

constexpr int MapScene = 1;

}  // namespace

void LoseUI::Fields(engine::FieldList& fields) {
    BaseEndScreenUI::Fields(fields);
    fields.Required("continueButton", continueButton);
    fields.Required("reviveButton", reviveButton);
    fields.Optional("currencyReward", currencyReward, engine::AtLeast(0));
}

void LoseUI::Inject(engine::Container& container) {
    saveLoadSystem = container.Resolve<SaveLoadSystem::ISaveLoadSystem>();
    pauseController = container.Resolve<PauseController>();
    menuUI = container.Resolve<MenuUI>();
}

void LoseUI::Init() {
    BaseEndScreenUI::Init();
    continueButton->OnClick.Subscribe(this, &LoseUI::OnRestartButtonClicked);
    reviveButton->OnClick.Subscribe(this, &LoseUI::Revive);
}

void LoseUI::Show() {
    // The new number makes answers to earlier shows stale: one asked for in show 1 and received in
    // show 2 is dropped by `OnRevived`.
    ++shows;
    BaseEndScreenUI::Show();
    continueButton->SetInteractable(true);
}

void LoseUI::Hide() {
    BaseEndScreenUI::Hide();
    continueButton->SetInteractable(false);
}

void LoseUI::Revive() {
    const engine::Ref<AdController> ads = AdController::Instance();
    if (!ads) {
        engine::Log::Warning("No advertisement front to show the revive");
        return;
    }
    // The answer may come after this screen is gone, so the callback tests its own reference and
    // carries the show number by value.
    const engine::Ref<LoseUI> self = *this;
    const int show = shows;
    ads->TryShowRewarded(CorvaskConfig::REW_REVIVE, [self, show](bool rewardEarned) {
        if (self) self->OnRevived(rewardEarned, show);
    });
}

void LoseUI::OnRevived(bool rewardEarned, int show) {
    // A reward that comes after the screen was left, as when a win closed it or the player went back to the map, or
    // that answers an earlier fall, has no fall left to answer.
    if (!rewardEarned || show != shows || !IsOpen()) return;
    OnReviveActivate.Raise();
    if (!menuUI->HoldsBattle(*this)) pauseController->SetPause(false);
    Hide();
}

void LoseUI::OnRestartButtonClicked() {
    if (!IsOpen()) return;
    Taptic::Selection();
    // Hidden before paying, so that a second tap fails the check above.
    Hide();
    int& coins = saveLoadSystem->Data()->Resources.Coins;
    // A balance near the top of the int range stops at the limit instead of overflowing:
    // 2147483600 + 100 gives 2147483647.
    coins = engine::SaturatingAdd(coins, currencyReward);
    // The consolation stays paid in memory, and the player must still reach the map.
    try {
        saveLoadSystem->SaveGame();
    } catch (const std::exception& failure) {
        engine::Log::Error("The lost level's consolation could not be saved: {}", failure.what());
    }
    // The index is 0-based and the report counts from 1, so index 4 is reported as level 5.
    AnalyticsHelper::FailLevel(currentLevel + 1);
    menuUI->BattleUI()->Hide();
    menuUI->MetaUI()->Show();
    if (menuUI->BuffCardUI()) menuUI->BuffCardUI()->Hide();
    engine::Scenes::Load(MapScene);
}

CONTENT_TYPE(LoseUI);

}  // namespace Varnel::UI
