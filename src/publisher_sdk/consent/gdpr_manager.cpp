/*
 * Keeps the consent as a stored integer and asks for it at start when it is not given. Only 1
 * counts as consent, so an absent key, read as 0, leads to the request.
 */
#include "publisher_sdk/consent/gdpr_manager.h"

#include "engine/core/launch_state.h"
#include "publisher_sdk/consent/gdpr_popup.h"
#include "publisher_sdk/core/sdk_storage.h"

namespace CorvaskSpace {

GdprManager::State& GdprManager::Statics() {
    return engine::LaunchState<State>();
}

bool GdprManager::GetGDPRConsent() {
    return SdkStorage::GetInt(ConsentKey, 0) == 1;
}

void GdprManager::SaveGDPRConsent(bool value) {
    SdkStorage::SetInt(ConsentKey, value ? 1 : 0);
    SdkStorage::Save();
}

void GdprManager::Initialization() {
    GdprPopup::getInstance();
    if (!gdprConsent()) GdprPopup::ShowPopup();
}

}  // namespace CorvaskSpace
