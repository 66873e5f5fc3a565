/*
 * Passes advertisement requests on to Corvask, but only when the placement is available at that
 * moment, and keeps the controller across scene loads.
 */
#include "publisher_sdk/ads/ad_controller.h"

#include "engine/content/content_types.h"
#include "publisher_sdk/facade/corvask.h"

CONTENT_TYPE(AdController);

void AdController::OnCreate() {
    // This override hides the base's own OnCreate, which would not run without this call.
    MonoSingleton::OnCreate();
    GetObject().KeepAcrossScenes();
}

void AdController::TryShowRewarded(const std::string& placement, std::function<void(bool)> OnRewardCallback) {
    if (Corvask::RewardedAvailable(placement)) Corvask::ShowRewarded(placement, std::move(OnRewardCallback));
}

void AdController::TryShowInterstitial(const std::string& placement, std::function<void()> OnInterstitialCallback) {
    if (Corvask::InterstitialAvailable(placement)) {
        Corvask::ShowInterstitial(placement, std::move(OnInterstitialCallback));
    }
}
