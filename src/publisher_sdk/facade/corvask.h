#pragma once

#include <functional>
#include <string>

#include "publisher_sdk/core/corvask_server_manager.h"
#include "publisher_sdk/remote_config/remote_game_config.h"

/// The game's one way into the publisher SDK. Every member passes straight through to the SDK.
class Corvask {
public:
    static bool initialized();
    static const std::string& appVersion();
    static const RemoteGameConfig& remoteConfig();
    static bool debug();
    static bool noAds();

    static void Init();
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement);
    static void SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement);
    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);

    static void NoAds();
    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();
    static bool ShowInterstitial(const std::string& placement);
    static bool ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback);
    static bool InterstitialAvailable(const std::string& placement);
    static bool RewardedAvailable(const std::string& placement);
    static void RewardedButtonActive(const std::string& placement);
    /// The callback learns whether the reward was earned.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);

    /// A routine awaits the answer: Unix seconds, or -1.
    static CorvaskSpace::ServerTimeRequest GetServerTime();
    static void ShowRatePopup();
    static void ShowGDPRPopup();
    static void LogGameLoadTime();
    static void CrashlyticsCustomKey(const std::string& key, const std::string& value);
};
