#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/ad_mediation.h"
#include "publisher_sdk/remote_config/corvask_remote_json_config.h"

namespace CorvaskSpace {

/// The SDK's side of ad mediation, on the object "[Ads]". It starts the mediation service once the configuration is
/// known, keeps one interstitial and one rewarded advertisement loaded with a growing retry delay, decides when an
/// interstitial may show, shows rewarded advertisements and tells the caller whether the reward was earned, and
/// shows the banner. Every step is reported as an event. Times are seconds; "scaled" is game time.
class CorvaskAds final : public engine::Component {
public:
    enum class remotePlacmentStatus { on, off };

    struct State {
        engine::Ref<CorvaskAds> adsInstance;
        bool gdprDone = false;
        bool adsSdkInitialized = false;
        bool interstitialFetching = false;
        bool interstitialFetched = false;
        bool _skipStartInterstitialAds = false;  ///< False: the start rule decides; true: the gap rule.
        float fetchRewardDelay = 0;              ///< Real seconds before the next rewarded load.
        float fetchInterstitialDelay = 0;
        float gameStartTime = 0;  ///< Scaled time of `Init`.
        float timeSinceLastInterstitial = 0;
        float timeSinceLastRewarded = 0;
        float timeBetweenFetch = 35;  ///< The retry delay stops growing once it has reached this.
        std::optional<std::vector<int>> betweenInterstitialArray;
        int interstitalCounter = 0;
        float interstitialFetchCount = 0;  ///< Loads since the last one that succeeded.
        float rewardedFetchCount = 0;
        std::function<void()> CloseInterstitialCallback;
        std::function<void(bool)> ShowRewardedCallback;
        bool rewarded = false;
        bool rewardedFetching = false;
        bool rewardedFetched = false;
        bool rewardedShowing = false;
        std::string interstitial_placement;
        std::string rewarded_placement;
        std::string _bannerAdUnits;
        std::string _interstitialAdUnits;
        std::string _rewardedVideoAdUnits;
        bool shouldShowBanner = false;  ///< The banner was asked for before it could be shown.
        bool bannerInitialized = false;
        bool bannerShowing = false;
        bool interstitialHandlers = false;
        bool rewardedHandlers = false;
        bool bannerHandlers = false;
    };

    /// The ad unit that every format uses while the configuration asks for test advertisements.
    static constexpr const char* TestAdUnit = "testId";

    static State& Statics();
    static platform::AdMediation& Mediation();
    /// The mediation service's key, a build setting.
    static std::string MediationSdkKey();

    static void Init();
    static bool InterstitialAvailable(const std::string& placement);
    /// True when the interstitial was handed to the mediation service.
    static bool ShowInterstitial(const std::string& placement, std::function<void()> onCloseInterstitialCallback);
    static bool RewardedAvailable(const std::string& placement);
    /// The callback learns whether the reward was earned.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);
    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();

    static bool ShouldShowinterstitial(const std::string& placement);
    static bool DontShowAdsByPlacement(const std::string& placement);
    static const CorvaskAdsPlacments* FindAdsPlacement(const std::string& placement);
    static bool IsFirstGameInstallation();
    static int TimeAfterStart();
    static bool CheckingInterstitalTimeIntervals();
    static int BetweenInterstitials(int adsCounter, int timeBetweenInterstitial);
    static bool InterstitialReady();
    static bool IsBannerEnabled();
    static void ShowMediationDebugger();
    static void FetchInterstitial();
    static void FetchRewarded();
    static void InitInterstitial();
    static void InitRewarded();

    static engine::Routine InitRoutine();
    static engine::Routine FetchInterstitialDelay();
    static engine::Routine FetchRewardedDelay();
    static engine::Routine BannerRoutine();

    // Reports.
    static void SendNetworkSdkInfo();
    static void SendWaterfallInfo(const std::string& eventName, const platform::AdInfo& adInfo);
    static void SendWaterfallErrorInfo(const std::string& eventName, const platform::AdError& error);
    static void SendAdInfoTracker(const platform::AdInfo& adInfo);
    static void LibraryAdsRevenueEvent();

private:
    static float Now();
    static void MarkFirstInstallationOver();
    static void RegisterBannerHandlers();

    // Interstitial handlers.
    static void OnInterstitialLoaded(const std::string& adUnit, const platform::AdInfo& info);
    static void OnInterstitialLoadFailed(const std::string& adUnit, const platform::AdError& error);
    static void OnInterstitialDisplayFailed(const std::string& adUnit, const platform::AdError& error,
                                            const platform::AdInfo& info);
    static void OnInterstitialDisplayed(const std::string& adUnit, const platform::AdInfo& info);
    static void OnInterstitialHidden(const std::string& adUnit, const platform::AdInfo& info);
    static void OnInterstitialRevenuePaid(const std::string& adUnit, const platform::AdInfo& info);
    static void OnInterstitialClicked(const std::string& adUnit, const platform::AdInfo& info);

    // Rewarded handlers.
    static void OnRewardedLoaded(const std::string& adUnit, const platform::AdInfo& info);
    static void OnRewardedLoadFailed(const std::string& adUnit, const platform::AdError& error);
    static void OnRewardedDisplayFailed(const std::string& adUnit, const platform::AdError& error,
                                        const platform::AdInfo& info);
    static void OnRewardedReceived(const std::string& adUnit, const platform::AdInfo& info);
    static void OnRewardedHidden(const std::string& adUnit, const platform::AdInfo& info);
    static void OnRewardedRevenuePaid(const std::string& adUnit, const platform::AdInfo& info);
    static void OnRewardedClicked(const std::string& adUnit, const platform::AdInfo& info);

    // Banner handlers.
    static void OnBannerRevenuePaid(const std::string& adUnit, const platform::AdInfo& info);
    static void OnBannerLoadFailed(const std::string& adUnit, const platform::AdError& error);
    static void OnBannerClicked(const std::string& adUnit, const platform::AdInfo& info);
};

}  // namespace CorvaskSpace
