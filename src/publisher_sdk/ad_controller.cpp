/*
 * Finds the launch's AdController and passes its advertisement requests on to Corvask once Corvask
 * says that the placement is available. The instance is recorded on creation, or looked up in the
 * scene when the slot is empty.
 */
#include "publisher_sdk/ad_controller.h"

#include "engine/content/content_types.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "publisher_sdk/corvask.h"

CONTENT_TYPE(AdController);

namespace {

struct AdControllerSlot {
    engine::Ref<AdController> instance;
};

}  // namespace

engine::Ref<AdController> AdController::Instance() {
    engine::Ref<AdController>& instance = engine::LaunchState<AdControllerSlot>().instance;
    if (!instance) instance = engine::FindComponent<AdController>();
    // The null reference is still returned after this message, so a caller has to expect it.
    if (!instance) engine::Log::Error("AdController MonoSingleton is null");
    return instance;
}

void AdController::OnCreate() {
    // A controller created later replaces the earlier one in the slot.
    engine::LaunchState<AdControllerSlot>().instance = *this;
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
