/*
 * Starts the advertisement mediation, loads interstitials and rewarded advertisements, decides
 * when a placement may show one, and controls the banner. Init creates one object that owns the
 * routines and event subscriptions; InitRoutine then waits for the configuration, the mediation
 * and the SDK before it starts the formats that are switched on. Fetching, checking and showing
 * work together through the flags and times in one State for the launch: a fetch marks a load as
 * running, and a show clears the fetched flag and notes the time.
 */
#include "publisher_sdk/ads/corvask_ads.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "platform/service.h"
#include "publisher_sdk/ads/corvask_ad_texts.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

namespace CorvaskSpace {

using platform::AdFormat;

namespace {

constexpr const char* FirstInstallationKey = "firstInstallation";

const CorvaskAdsConfig& AdsConfig() {
    return CorvaskRemoteConfig::Statics().adsConfig;
}

const CorvaskGameInternals& Internals() {
    return CorvaskRemoteConfig::Statics().gameInternalSettings;
}

bool NoAdsSet() {
    return CorvaskManager::Statics().noAds;
}

}  // namespace

// The routines keep this reference across their waits, so the state has to stay in place while
// they run.
CorvaskAds::State& CorvaskAds::Statics() {
    return engine::LaunchState<State>();
}

platform::AdMediation& CorvaskAds::Mediation() {
    return platform::Service<platform::AdMediation>::Get();
}

std::string CorvaskAds::MediationSdkKey() {
    return CorvaskConfig::MediationKey();
}

float CorvaskAds::Now() {
    return static_cast<float>(engine::Clock::Time());
}

void CorvaskAds::Init() {
    State& state = Statics();
    const engine::Ref<engine::Object> host = engine::Object::Create("[Ads]");
    // The routines and event subscriptions hang on this object, so it has to outlive the scene in
    // which it was made.
    host->KeepAcrossScenes();
    state.adsInstance = host->AddComponent<CorvaskAds>();
    // These fields hold clock times, not durations; the checks subtract them from Now(). Starting
    // all three at the same moment makes the first gaps count from the start of the launch.
    state.gameStartTime = state.timeSinceLastInterstitial = state.timeSinceLastRewarded = Now();
    state.adsInstance->StartRoutine(InitRoutine());
}

engine::Routine CorvaskAds::InitRoutine() {
    State& state = Statics();
    const auto configured = [] { return CorvaskRemoteConfig::Statics().initialized; };
    // The unit identifiers and the test switch below come from the remote configuration, so
    // nothing is read before it is ready.
    co_await engine::Until(configured);

    const CorvaskAdsInternals& units = CorvaskRemoteConfig::Statics().adsInternalSettings;
    const bool test = AdsConfig().test_ads;
    // With test_ads on, the same test unit stands in for all three formats.
    state._bannerAdUnits = test ? TestAdUnit : units.banner_id;
    state._interstitialAdUnits = test ? TestAdUnit : units.interstitial_id;
    state._rewardedVideoAdUnits = test ? TestAdUnit : units.rewarded_id;

    platform::AdMediation& mediation = Mediation();
    // Subscribed before Initialize, so that an answer given during that call is not missed.
    mediation.OnInitialized.Subscribe(state.adsInstance, [] { Statics().adsSdkInitialized = true; });
    mediation.SetKey(MediationSdkKey());
    mediation.Initialize();
    const auto mediationReady = [] { return Statics().adsSdkInitialized && Mediation().IsInitialized(); };
    co_await engine::Until(mediationReady);
    CorvaskManager::CrashlyticsCustomKey("applovin_init", "");
    const auto sdkReady = [] { return CorvaskManager::Statics().initialized; };
    // The mediation may be ready before the SDK is; the steps below wait for both.
    co_await engine::Until(sdkReady);

    ShowMediationDebugger();
    SendNetworkSdkInfo();
    // The no-ads setting stops interstitials and the banner, but rewarded advertisements are still
    // started.
    if (Internals().interstitial_enabled && !NoAdsSet()) InitInterstitial();
    if (Internals().rewarded_enabled) InitRewarded();
    if (IsBannerEnabled() && !NoAdsSet()) {
        // This only allows the banner. BannerRoutine creates it, either now for an earlier
        // ShowBanner call that was remembered, or when the game next asks.
        state.bannerInitialized = true;
        if (state.shouldShowBanner) ShowBanner();
    }
    // Until this is set, BetweenInterstitials returns the default gap it is given.
    state.betweenInterstitialArray = AdsConfig().between_interstitial_array;
    if (Internals().firebase_ads_events_enabled) LibraryAdsRevenueEvent();
}

void CorvaskAds::InitInterstitial() {
    State& state = Statics();
    // The exchange returns the old value, so only the first call subscribes; a second would
    // otherwise have every event handled twice. The fetch routine below starts on each call.
    if (!std::exchange(state.interstitialHandlers, true)) {
        platform::AdEvents& events = Mediation().interstitial;
        const engine::Lifetime owner = state.adsInstance;
        events.OnLoaded.Subscribe(owner, OnInterstitialLoaded);
        events.OnLoadFailed.Subscribe(owner, OnInterstitialLoadFailed);
        events.OnDisplayFailed.Subscribe(owner, OnInterstitialDisplayFailed);
        events.OnDisplayed.Subscribe(owner, OnInterstitialDisplayed);
        events.OnHidden.Subscribe(owner, OnInterstitialHidden);
        events.OnRevenuePaid.Subscribe(owner, OnInterstitialRevenuePaid);
        events.OnClicked.Subscribe(owner, OnInterstitialClicked);
    }
    state.adsInstance->StartRoutine(FetchInterstitialDelay());
}

void CorvaskAds::InitRewarded() {
    State& state = Statics();
    if (!std::exchange(state.rewardedHandlers, true)) {
        platform::AdEvents& events = Mediation().rewarded;
        const engine::Lifetime owner = state.adsInstance;
        events.OnLoaded.Subscribe(owner, OnRewardedLoaded);
        events.OnLoadFailed.Subscribe(owner, OnRewardedLoadFailed);
        events.OnDisplayFailed.Subscribe(owner, OnRewardedDisplayFailed);
        events.OnRewardReceived.Subscribe(owner, OnRewardedReceived);
        events.OnHidden.Subscribe(owner, OnRewardedHidden);
        events.OnRevenuePaid.Subscribe(owner, OnRewardedRevenuePaid);
        events.OnClicked.Subscribe(owner, OnRewardedClicked);
    }
    state.adsInstance->StartRoutine(FetchRewardedDelay());
}

void CorvaskAds::FetchInterstitial() {
    State& state = Statics();
    // Does nothing without a unit, with an advertisement already loaded, or while a load is
    // running. FetchInterstitialDelay can therefore call it repeatedly without starting
    // overlapping loads.
    if (state._interstitialAdUnits.empty() || state.interstitialFetched || state.interstitialFetching) return;
    state.interstitialFetching = true;
    state.interstitialFetchCount += 1;
    CorvaskManager::SendAdEvent("int_fetch", "", "", true);
    Mediation().Load(AdFormat::Interstitial, state._interstitialAdUnits);
}

void CorvaskAds::FetchRewarded() {
    State& state = Statics();
    // Unlike the interstitial, this also refuses while a rewarded advertisement is on screen,
    // since ShowRewarded clears rewardedFetched before the showing is over.
    if (state._rewardedVideoAdUnits.empty() || state.rewardedFetched || state.rewardedFetching ||
        state.rewardedShowing) {
        return;
    }
    CorvaskManager::SendAdEvent("rew_fetch", "", "", true);
    state.rewardedFetching = true;
    state.rewardedFetched = false;
    state.rewardedFetchCount += 1;
    Mediation().Load(AdFormat::Rewarded, state._rewardedVideoAdUnits);
}

// Tries until an interstitial is loaded, waiting five seconds longer for each load already
// started. With timeBetweenFetch at 12 and each load failing before the next try, the waits are 0,
// 5, 10 and 15 seconds, and then stay at 15, because the delay stops growing once it reaches the
// limit. A try made during a running load is not counted, so it does not lengthen the wait.
engine::Routine CorvaskAds::FetchInterstitialDelay() {
    State& state = Statics();
    while (!state.interstitialFetched) {
        if (state.fetchInterstitialDelay < state.timeBetweenFetch) {
            state.fetchInterstitialDelay = state.interstitialFetchCount * 5;
        }
        co_await engine::RealSeconds(state.fetchInterstitialDelay);
        FetchInterstitial();
    }
}

// Uses the same growing wait as FetchInterstitialDelay, with its own counter and delay. While an
// advertisement is showing the loop keeps turning, but FetchRewarded starts nothing.
engine::Routine CorvaskAds::FetchRewardedDelay() {
    State& state = Statics();
    while (!state.rewardedFetched) {
        if (state.fetchRewardDelay < state.timeBetweenFetch) state.fetchRewardDelay = state.rewardedFetchCount * 5;
        co_await engine::RealSeconds(state.fetchRewardDelay);
        FetchRewarded();
    }
}

bool CorvaskAds::InterstitialAvailable(const std::string& placement) {
    return Statics().adsSdkInitialized && ShouldShowinterstitial(placement) && InterstitialReady();
}

bool CorvaskAds::ShouldShowinterstitial(const std::string& placement) {
    const State& state = Statics();
    return state.adsSdkInitialized && !state.interstitialFetching && !DontShowAdsByPlacement(placement) &&
           CheckingInterstitalTimeIntervals();
}

// The first entry with the name wins. The pointer leads into the configuration's own list, so use
// it at once and do not keep it.
const CorvaskAdsPlacments* CorvaskAds::FindAdsPlacement(const std::string& placement) {
    for (const CorvaskAdsPlacments& entry : CorvaskRemoteConfig::Statics().adsPlacmentSettings) {
        if (entry.placement == placement) return &entry;
    }
    return nullptr;
}

bool CorvaskAds::DontShowAdsByPlacement(const std::string& placement) {
    const CorvaskAdsPlacments* entry = FindAdsPlacement(placement);
    // A placement that the configuration does not list is allowed. A listed one is blocked unless
    // its status is exactly "on".
    return entry && entry->status != "on";
}

bool CorvaskAds::IsFirstGameInstallation() {
    return SdkStorage::GetInt(FirstInstallationKey, 0) == 0;
}

// The longer-term flag changes when the first interstitial is shown, not when the first launch
// ends. With after_first_start 120 and after_start 30, the wait is 120 until then and 30 in later
// launches; an after_first_start of 0 gives 30 from the beginning.
int CorvaskAds::TimeAfterStart() {
    const CorvaskAdsConfig& config = AdsConfig();
    return IsFirstGameInstallation() && config.after_first_start > 0 ? config.after_first_start : config.after_start;
}

bool CorvaskAds::CheckingInterstitalTimeIntervals() {
    const State& state = Statics();
    const float now = Now();
    // Before the launch's first interstitial only the time since the start counts. Afterwards both
    // gaps must have passed, the one since the last interstitial and the one since the last
    // rewarded advertisement.
    if (!state._skipStartInterstitialAds) {
        return now - state.gameStartTime >= static_cast<float>(TimeAfterStart());
    }
    const CorvaskAdsConfig& config = AdsConfig();
    const auto gap = static_cast<float>(BetweenInterstitials(state.interstitalCounter, config.between_interstitial));
    return now - state.timeSinceLastInterstitial >= gap &&
           now - state.timeSinceLastRewarded >= static_cast<float>(config.after_rewarded);
}

// Picks the gap that follows the given number of interstitials, counted from 1. With gaps of 30
// and 60, a counter of 1 gives 30 and 2 gives 60, while 0, 3 or a missing list gives the default
// passed in.
int CorvaskAds::BetweenInterstitials(int adsCounter, int timeBetweenInterstitial) {
    const std::optional<std::vector<int>>& gaps = Statics().betweenInterstitialArray;
    if (!gaps || adsCounter < 1 || adsCounter > static_cast<int>(gaps->size())) return timeBetweenInterstitial;
    return (*gaps)[adsCounter - 1];
}

bool CorvaskAds::InterstitialReady() {
    const State& state = Statics();
    return state.adsSdkInitialized && Mediation().IsReady(AdFormat::Interstitial, state._interstitialAdUnits);
}

bool CorvaskAds::IsBannerEnabled() {
    return CorvaskRemoteConfig::GetBannerSettings();
}

void CorvaskAds::ShowMediationDebugger() {
    if (CorvaskRemoteConfig::Statics().mediation_debugger) Mediation().ShowDebugger();
}

// Sets two flags of different reach: the first switches the interval rules for this launch, the
// second is stored and ends the first-installation wait for later launches.
void CorvaskAds::MarkFirstInstallationOver() {
    Statics()._skipStartInterstitialAds = true;
    SdkStorage::SetInt(FirstInstallationKey, 1);
}

// Returns true when the mediation was asked to show. In every other case a callback that was given
// runs before this returns false, so a game that waits for the close can go on.
bool CorvaskAds::ShowInterstitial(const std::string& placement, std::function<void()> onCloseInterstitialCallback) {
    State& state = Statics();
    if (state.adsSdkInitialized && !NoAdsSet() && ShouldShowinterstitial(placement)) {
        if (InterstitialReady()) {
            // The callback, placement and flags are set before Show, so that an event raised
            // during that call finds them. The callback is moved only on this path, which leaves
            // it intact for the fallback at the end.
            state.CloseInterstitialCallback = std::move(onCloseInterstitialCallback);
            state.interstitial_placement = placement;
            CorvaskManager::SendAdEvent("int_start", placement, placement, false);
            MarkFirstInstallationOver();
            state.interstitialFetched = false;
            Mediation().Show(AdFormat::Interstitial, state._interstitialAdUnits, placement);
            state.timeSinceLastInterstitial = Now();
            state.interstitalCounter += 1;
            return true;
        }
        // Sent only when the rules allowed an interstitial but none was ready, not when the
        // placement or an interval held it back.
        CorvaskManager::SendAdEvent("int_nofill", placement, placement, true);
    }
    if (onCloseInterstitialCallback) engine::Guarded(engine::Place::current(), onCloseInterstitialCallback);
    return false;
}

// The no-ads setting is not consulted here, so rewarded advertisements stay available when it is
// on.
bool CorvaskAds::RewardedAvailable(const std::string& placement) {
    const State& state = Statics();
    return state.adsSdkInitialized && !state.rewardedFetching && !DontShowAdsByPlacement(placement) &&
           Mediation().IsReady(AdFormat::Rewarded, state._rewardedVideoAdUnits);
}

void CorvaskAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
    State& state = Statics();
    if (!state.adsSdkInitialized || !RewardedAvailable(placement)) {
        // A refusal is reported at once as no reward, so the caller gets an answer without any
        // advertisement opening.
        if (onRewardedCallback) engine::Guarded(engine::Place::current(), [&] { onRewardedCallback(false); });
        return;
    }
    state.rewarded_placement = placement;
    state.rewardedShowing = true;
    CorvaskManager::SendAdEvent("rew_start", placement, placement, false);
    state.ShowRewardedCallback = std::move(onRewardedCallback);
    // Cleared before each showing, so that a reward from the previous advertisement does not count
    // for this one.
    state.rewarded = false;
    state.rewardedFetched = false;
    Mediation().Show(AdFormat::Rewarded, state._rewardedVideoAdUnits, placement);
    // CheckingInterstitalTimeIntervals measures after_rewarded from this moment, which keeps an
    // interstitial from following too soon.
    state.timeSinceLastRewarded = Now();
}

void CorvaskAds::ShowBanner() {
    State& state = Statics();
    if (NoAdsSet()) return;
    if (state.bannerInitialized) {
        state.adsInstance->StartRoutine(BannerRoutine());
    } else {
        // Too early to show it, so the wish is kept for InitRoutine to act on.
        state.shouldShowBanner = true;
    }
}

engine::Routine CorvaskAds::BannerRoutine() {
    State& state = Statics();
    const auto ready = [] {
        return CorvaskManager::Statics().initialized && Statics().adsSdkInitialized && Mediation().IsInitialized();
    };
    co_await engine::Until(ready);
    co_await engine::RealSeconds(5);
    // Checked again after the waits, because the state may have changed. Two quick ShowBanner
    // calls start two routines, and the later one ends here once the first has set bannerShowing.
    if (state._bannerAdUnits.empty() || state.bannerShowing || NoAdsSet()) co_return;
    // The handlers come before CreateBanner, so that an early load failure is not missed.
    RegisterBannerHandlers();
    CorvaskManager::SendAdEvent("banner_init", "", "", true);
    platform::AdMediation& mediation = Mediation();
    mediation.CreateBanner(state._bannerAdUnits);
    mediation.SetBannerBackground(state._bannerAdUnits, engine::Color::White());
    state.bannerShowing = true;
    state.shouldShowBanner = false;
    mediation.ShowBanner(state._bannerAdUnits);
}

void CorvaskAds::RegisterBannerHandlers() {
    State& state = Statics();
    // BannerRoutine comes here each time it brings the banner up, so the flag keeps a banner shown
    // again after HideBanner from being subscribed twice.
    if (std::exchange(state.bannerHandlers, true)) return;
    platform::AdEvents& events = Mediation().banner;
    events.OnRevenuePaid.Subscribe(state.adsInstance, OnBannerRevenuePaid);
    events.OnLoadFailed.Subscribe(state.adsInstance, OnBannerLoadFailed);
    events.OnClicked.Subscribe(state.adsInstance, OnBannerClicked);
}

void CorvaskAds::HideBanner() {
    State& state = Statics();
    if (state.bannerInitialized && state.bannerShowing) {
        CorvaskManager::SendAdEvent("banner_hide", "", "", true);
        state.bannerShowing = false;
        Mediation().HideBanner(state._bannerAdUnits);
    } else {
        // With no banner on screen, this withdraws a wish that ShowBanner left for InitRoutine.
        state.shouldShowBanner = false;
    }
}

void CorvaskAds::StopBannerAutoRefresh() {
    const State& state = Statics();
    // Without a banner on screen the call is ignored and not remembered for a later one.
    if (state.bannerInitialized && state.bannerShowing) Mediation().StopBannerRefresh(state._bannerAdUnits);
}

void CorvaskAds::StartBannerAutoRefresh() {
    const State& state = Statics();
    if (state.bannerInitialized && state.bannerShowing) Mediation().StartBannerRefresh(state._bannerAdUnits);
}

}  // namespace CorvaskSpace
