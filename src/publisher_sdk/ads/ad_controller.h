#pragma once

#include <functional>
#include <string>

#include "helpers/mono_singleton.h"

/// The game's front for advertisements, placed in a scene that loads before the first advertisement is asked for, and
/// kept across scene loads from then on. Code reaches it through `AdController::Instance()`.
class AdController final : public Varnel::Helpers::MonoSingleton<AdController> {
public:
    /// Shows a rewarded advertisement when one is ready and the placement is on, and then tells the callback whether
    /// the reward was earned. Otherwise nothing happens and the callback is never called.
    void TryShowRewarded(const std::string& placement, std::function<void(bool)> OnRewardCallback);
    /// Shows an interstitial when the rules allow one; otherwise nothing happens.
    void TryShowInterstitial(const std::string& placement, std::function<void()> OnInterstitialCallback);

protected:
    void OnCreate() override;
};
