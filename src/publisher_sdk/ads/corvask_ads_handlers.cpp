// The handlers of the mediation service's callbacks, and the reports they send.
#include "platform/attribution.h"
#include "platform/service.h"
#include "publisher_sdk/ads/corvask_ad_texts.h"
#include "publisher_sdk/ads/corvask_ads.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/corvask_platform_manager.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

namespace CorvaskSpace {

using Texts = CorvaskAdTexts;

namespace {

// Takes the network, its placement and the revenue from the info, so events about a known
// advertisement report them alike. Load failures have no info and call SendAdEvent directly in its
// shorter form.
void SendLong(const char* eventName, const std::string& placement, const platform::AdInfo& info,
              const std::string& context, bool batchMode) {
    CorvaskManager::SendAdEvent(eventName, placement, info.networkName, info.networkPlacement, info.revenue, context,
                                batchMode);
}

/// A caller's callback may throw; that must not stop the advertisements that come after.
template <class Callback, class... Args>
void CallGuarded(Callback callback, Args... args) {
    // An empty callback is skipped. The callers below take the callback out of the state with
    // std::exchange before the call, so it runs once at most, and a new one that it stores while
    // running is not wiped afterwards.
    if (callback) engine::Guarded(engine::Place::current(), [&] { callback(args...); });
}

}  // namespace

void CorvaskAds::SendNetworkSdkInfo() {
    CorvaskManager::SendEvent("networks_info", Texts::NetworksReport(Mediation().Networks()));
}

void CorvaskAds::SendWaterfallInfo(const std::string& eventName, const platform::AdInfo& adInfo) {
    CorvaskManager::SendEvent(eventName, Texts::WaterfallReport(adInfo.waterfall));
}

// A failed load comes with no AdInfo, so the waterfall is read from the error instead.
void CorvaskAds::SendWaterfallErrorInfo(const std::string& eventName, const platform::AdError& error) {
    CorvaskManager::SendEvent(eventName, Texts::WaterfallReport(error.waterfall));
}

// The currency is fixed, so the revenue is reported as US dollars. The placement is the one in the
// info, not the SDK's own placement name kept in the state.
void CorvaskAds::SendAdInfoTracker(const platform::AdInfo& adInfo) {
    platform::Service<platform::Attribution>::Get().TrackAdRevenue({.source = "applovin_max_sdk",
                                                                    .revenue = adInfo.revenue,
                                                                    .currency = "USD",
                                                                    .network = adInfo.networkName,
                                                                    .placement = adInfo.placement});
}

// Adds one shared report to the revenue event of all three formats, beside the handlers below that
// send the paid events. The subscriptions are tied to adsInstance, so it has to be set before this
// runs.
void CorvaskAds::LibraryAdsRevenueEvent() {
    const auto report = [](const std::string&, const platform::AdInfo& info) {
        CorvaskPlatformManager::Library().ReportAdRevenue(info.format, info.revenue, info.networkName, info.adUnitId);
    };
    platform::AdMediation& mediation = Mediation();
    const engine::Lifetime owner = Statics().adsInstance;
    for (platform::AdEvents* events : {&mediation.interstitial, &mediation.rewarded, &mediation.banner}) {
        events->OnRevenuePaid.Subscribe(owner, report);
    }
}

void CorvaskAds::OnInterstitialLoaded(const std::string&, const platform::AdInfo& info) {
    State& state = Statics();
    state.interstitialFetching = false;
    state.interstitialFetched = true;
    // A success sets the count back to zero, so the growth of the retry delay starts over.
    state.interstitialFetchCount = 0;
    SendLong("int_loaded", "", info, Texts::Loaded(info), false);
    SendWaterfallInfo("waterfall_info_int_loaded", info);
}

// Leaves the state as neither loading nor loaded. The fetch count is kept, because only a
// successful load resets it and the retry delay grows with failures in a row.
void CorvaskAds::OnInterstitialLoadFailed(const std::string&, const platform::AdError& error) {
    State& state = Statics();
    state.interstitialFetching = false;
    state.interstitialFetched = false;
    CorvaskManager::SendAdEvent("int_not_loaded", "", Texts::Failure(error), false);
    SendWaterfallErrorInfo("waterfall_info_int_not_loaded", error);
    state.interstitial_placement.clear();
}

void CorvaskAds::OnInterstitialDisplayFailed(const std::string&, const platform::AdError&, const platform::AdInfo&) {
    State& state = Statics();
    // The caller is told the same as after a normal close, so a game that waits for the
    // advertisement to end can go on.
    CallGuarded(std::exchange(state.CloseInterstitialCallback, nullptr));
    state.interstitialFetching = false;
    state.interstitialFetched = false;
    // The advertisement that could not be shown is given up, and a new load is scheduled in its
    // place.
    state.adsInstance->StartRoutine(FetchInterstitialDelay());
}

void CorvaskAds::OnInterstitialDisplayed(const std::string&, const platform::AdInfo& info) {
    State& state = Statics();
    // Stamped here and again when the advertisement is hidden, so the gap to the next one counts
    // from the close: shown at 100 and closed at 130 leaves 130.
    state.timeSinceLastInterstitial = Now();
    SendLong("int_shown", state.interstitial_placement, info, state.interstitial_placement, false);
}

void CorvaskAds::OnInterstitialHidden(const std::string&, const platform::AdInfo& info) {
    State& state = Statics();
    CallGuarded(std::exchange(state.CloseInterstitialCallback, nullptr));
    // The event's own placement stays empty; the SDK's placement travels inside the context, as it
    // does for clicks.
    SendLong("int_closed", "", info, Texts::Impression(state.interstitial_placement, info), false);
    state.timeSinceLastInterstitial = Now();
    state.adsInstance->StartRoutine(FetchInterstitialDelay());
}

void CorvaskAds::OnInterstitialRevenuePaid(const std::string&, const platform::AdInfo& info) {
    const State& state = Statics();
    SendLong("int_paid", state.interstitial_placement, info, Texts::Impression(state.interstitial_placement, info),
             false);
    // The same revenue goes out twice, once as the SDK's event and once to the attribution
    // service.
    SendAdInfoTracker(info);
}

void CorvaskAds::OnInterstitialClicked(const std::string&, const platform::AdInfo& info) {
    SendLong("int_clicked", "", info, Texts::Impression(Statics().interstitial_placement, info), false);
}

// Mirrors the interstitial: the flags change before the reports go out, and the fetch count starts
// again from zero.
void CorvaskAds::OnRewardedLoaded(const std::string&, const platform::AdInfo& info) {
    State& state = Statics();
    state.rewardedFetching = false;
    state.rewardedFetched = true;
    state.rewardedFetchCount = 0;
    SendLong("rew_loaded", "", info, Texts::Loaded(info), false);
    SendWaterfallInfo("waterfall_info_rew_loaded", info);
}

void CorvaskAds::OnRewardedLoadFailed(const std::string&, const platform::AdError& error) {
    State& state = Statics();
    state.rewardedFetching = false;
    state.rewardedFetched = false;
    CorvaskManager::SendAdEvent("rew_not_loaded", "", Texts::Failure(error), false);
    SendWaterfallErrorInfo("waterfall_info_rew_not_loaded", error);
    state.rewarded_placement.clear();
}

void CorvaskAds::OnRewardedDisplayFailed(const std::string&, const platform::AdError&, const platform::AdInfo&) {
    State& state = Statics();
    // The caller learns false whatever the rewarded flag holds, since nothing was shown.
    CallGuarded(std::exchange(state.ShowRewardedCallback, nullptr), false);
    state.rewardedFetched = false;
    state.rewardedShowing = false;
    state.adsInstance->StartRoutine(FetchRewardedDelay());
}

// Only records the reward; the caller hears of it when the advertisement is hidden. The event
// "rew_shown" therefore marks an earned reward, not the moment the advertisement appeared.
void CorvaskAds::OnRewardedReceived(const std::string&, const platform::AdInfo& info) {
    State& state = Statics();
    state.rewarded = true;
    SendLong("rew_shown", state.rewarded_placement, info, state.rewarded_placement, false);
}

void CorvaskAds::OnRewardedHidden(const std::string&, const platform::AdInfo& info) {
    State& state = Statics();
    // Passes on the flag that OnRewardedReceived sets, so that handler has to run before this one
    // for the caller to learn true.
    CallGuarded(std::exchange(state.ShowRewardedCallback, nullptr), state.rewarded);
    SendLong("rew_closed", "", info, Texts::Impression(state.rewarded_placement, info), false);
    const float now = Now();
    // With after_rewarded at 30 and TimeAfterStart() at 120, a close at 100 gives 130 and marks
    // the first installation as over, while a close at 80 gives 110 and does not. Equal values do
    // not count.
    if (now + static_cast<float>(CorvaskRemoteConfig::Statics().adsConfig.after_rewarded) >
        static_cast<float>(TimeAfterStart())) {
        MarkFirstInstallationOver();
    }
    state.timeSinceLastRewarded = now;
    state.rewardedShowing = false;
    state.adsInstance->StartRoutine(FetchRewardedDelay());
}

void CorvaskAds::OnRewardedRevenuePaid(const std::string&, const platform::AdInfo& info) {
    const State& state = Statics();
    SendLong("rew_paid", state.rewarded_placement, info, Texts::Impression(state.rewarded_placement, info), false);
    SendAdInfoTracker(info);
}

void CorvaskAds::OnRewardedClicked(const std::string&, const platform::AdInfo& info) {
    SendLong("rew_clicked", "", info, Texts::Impression(Statics().rewarded_placement, info), false);
}

// One callback yields two events, so a banner counts as shown when its revenue is reported. Only
// the first is sent in batch mode; the paid event is not.
void CorvaskAds::OnBannerRevenuePaid(const std::string&, const platform::AdInfo& info) {
    SendLong("banner_shown", "banner", info, "", true);
    SendLong("banner_paid", "banner", info, Texts::Banner(info), false);
    SendAdInfoTracker(info);
}

// Only reports: unlike the other two formats, the banner has no loading flags to reset here.
void CorvaskAds::OnBannerLoadFailed(const std::string&, const platform::AdError& error) {
    CorvaskManager::SendAdEvent("banner_not_loaded", "", Texts::Failure(error), true);
    SendWaterfallErrorInfo("waterfall_info_banner_not_loaded", error);
}

void CorvaskAds::OnBannerClicked(const std::string&, const platform::AdInfo& info) {
    SendLong("banner_clicked", "", info, Texts::Banner(info), true);
}

}  // namespace CorvaskSpace
