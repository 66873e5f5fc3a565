/*
 * Guards the single showing of the dialog: the provider and the event live in one state for each
 * launch, while the fact of the showing is a stored preference.
 */
#include "services/rate_popup/rate_popup_controller.h"

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "services/rate_popup/android_custom_rate_popup_provider.h"

namespace Varnel::Features::RatePopup {

RatePopupController::State& RatePopupController::Statics() {
    return engine::LaunchState<State>();
}

void RatePopupController::Initialize() {
    ratePopupProvider() = std::make_unique<AndroidCustomRatePopupProvider>();
}

bool RatePopupController::IsRatePopupShown() {
    return engine::Preferences::GetInt(RatePopupShownKey, 0) == 1;
}

void RatePopupController::ShowRatePopup() {
    // A call before Initialize leaves the preference unset, so a later call can still show the
    // dialog.
    if (!ratePopupProvider() || IsRatePopupShown()) return;
    engine::Log::Info("RatePopup: Showing Rate Popup window...");
    ratePopupProvider()->ShowRatePopup();
    // Set before the event is raised, so a subscriber already finds IsRatePopupShown true.
    engine::Preferences::SetInt(RatePopupShownKey, 1);
    // A failed save is only logged, and the event still follows.
    if (const engine::Result saved = engine::Preferences::Save(); !saved) engine::Log::Warning("{}", saved.error);
    OnRatePopupShown().Raise();
}

std::unique_ptr<IRatePopupProvider>& RatePopupController::ratePopupProvider() {
    return Statics().provider;
}

engine::Event<>& RatePopupController::OnRatePopupShown() {
    return Statics().shown;
}

}  // namespace Varnel::Features::RatePopup
