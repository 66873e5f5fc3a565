/*
 * Waits out a real-time delay on an object that outlives scene loads, then asks the controller for
 * the dialog. The object lives only until the controller reports a showing, which destroys it.
 */
#include "services/rate_popup/rate_popup_auto_shower.h"

#include "services/rate_popup/rate_popup_controller.h"

namespace Varnel::Features::RatePopup {

void RatePopupAutoShower::Initialize() {
    if (RatePopupController::IsRatePopupShown()) return;
    const engine::Ref<engine::Object> object = engine::Object::Create("[RatePopupAutoShower]");
    object->AddComponent<RatePopupAutoShower>();
    object->KeepAcrossScenes();
}

void RatePopupAutoShower::OnEnable() {
    // Raised for a showing asked for by any caller, so the object also goes when something else
    // opens the dialog during the delay.
    RatePopupController::OnRatePopupShown().Subscribe(*this, [this] { GetObject().Destroy(); });
}

void RatePopupAutoShower::OnDisable() {
    RatePopupController::OnRatePopupShown().Unsubscribe(*this);
}

void RatePopupAutoShower::OnStart() {
    StartRoutine(ShowAfterDelay());
}

engine::Routine RatePopupAutoShower::ShowAfterDelay() {
    co_await engine::RealSeconds(RatePopupShowDelay);
    RatePopupController::ShowRatePopup();
}

}  // namespace Varnel::Features::RatePopup
