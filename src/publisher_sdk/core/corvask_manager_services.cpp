// What the SDK hub offers besides the start and the events: advertisements, attribution, texts and the rest.
#include "publisher_sdk/ads/corvask_ads.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/corvask_platform_manager.h"
#include "publisher_sdk/localization/corvask_localization.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

namespace CorvaskSpace {

void CorvaskManager::NoAds() {
    State& state = Statics();
    // The flag in the state takes effect at once for interstitials; the saved copy lets Init
    // restore it at the next launch.
    state.noAds = true;
    state.corvaskSavedSettings.noads = true;
    SaveSettings();
    // The flag only affects later requests, so a banner already on screen has to be hidden
    // explicitly.
    HideBanner();
}

void CorvaskManager::ShowBanner() {
    CorvaskAds::ShowBanner();
}

void CorvaskManager::HideBanner() {
    CorvaskAds::HideBanner();
}

bool CorvaskManager::InterstitialAvailable(const std::string& placement) {
    // With advertisements switched off the answer is false without asking CorvaskAds.
    return !Statics().noAds && CorvaskAds::InterstitialAvailable(placement);
}

bool CorvaskManager::ShowInterstitial(const std::string& placement) {
    return !Statics().noAds && CorvaskAds::ShowInterstitial(placement, nullptr);
}

bool CorvaskManager::ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback) {
    if (Statics().noAds) {
        // The callback runs even though nothing is shown, so a caller that continues its flow from
        // there is not left waiting. An empty function is skipped, since calling one throws. The
        // false result still tells that no advertisement appeared.
        if (onInterstitialCallback) engine::Guarded(engine::Place::current(), onInterstitialCallback);
        return false;
    }
    return CorvaskAds::ShowInterstitial(placement, std::move(onInterstitialCallback));
}

bool CorvaskManager::RewardedAvailable(const std::string& placement) {
    // The no-ads switch is not consulted here or in ShowRewarded; it holds back interstitials,
    // while rewarded advertisements stay available.
    return CorvaskAds::RewardedAvailable(placement);
}

void CorvaskManager::RewardedButtonActive(const std::string& placement) {
    // Reports whether a rewarded advertisement was ready when its button appeared: rew_pre if so,
    // rew_nofill if not. The placement is sent twice, as the placement and as the context.
    SendAdEvent(RewardedAvailable(placement) ? "rew_pre" : "rew_nofill", placement, placement, true);
}

void CorvaskManager::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
    CorvaskAds::ShowRewarded(placement, std::move(onRewardedCallback));
}

void CorvaskManager::SendAttribution(const std::string& arttributtionSource, const std::string& attributionCampaign,
                                     const std::string& attributionCreative, const std::string& attributionTrackerToken,
                                     const std::string& attributionExternalDeviceId, const std::string& addGroup) {
    // Needs the component that Init creates. The last argument, addGroup, arrives in the routine
    // as sourceAppId.
    Statics().instance->StartRoutine(SendAttributionRoutine(arttributtionSource, attributionCampaign,
                                                            attributionCreative, attributionTrackerToken,
                                                            attributionExternalDeviceId, addGroup));
}

// The strings are taken by value because the routine can stay suspended long after the caller's
// arguments are gone; references would dangle.
engine::Routine CorvaskManager::SendAttributionRoutine(std::string source, std::string campaign, std::string creative,
                                                       std::string tracker, std::string externalDeviceId,
                                                       std::string sourceAppId) {
    const auto ready = [] { return Statics().initialized; };
    // Once the start is over the routine does not suspend here. Before that, the values wait and
    // are stored when initialized turns true.
    if (!ready()) co_await engine::Until(ready);
    State& state = Statics();
    // All six values are replaced, so an empty argument clears what an earlier attribution had
    // set.
    state.source = source;
    state.campaign = campaign;
    state.creative = creative;
    state.tracker = tracker;
    state.externalDeviceId = externalDeviceId;
    state.sourceAppId = sourceAppId;
    // The same values go into the settings, from which Init fills the state at the next launch.
    CorvaskSavedSettings& saved = state.corvaskSavedSettings;
    saved.source = source;
    saved.campaign = campaign;
    saved.creative = creative;
    saved.tracker = tracker;
    saved.externalDeviceId = externalDeviceId;
    saved.sourceAppId = sourceAppId;
    SaveSettings();
}

void CorvaskManager::SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                        const std::string& conversionData) {
    Statics().instance->StartRoutine(SendConversionDataRoutine(conversionDataDictionary, conversionData));
}

// Takes its own copy of the map, both to outlive the caller and because the subscript operator
// used below does not work on a constant map.
engine::Routine CorvaskManager::SendConversionDataRoutine(std::map<std::string, std::string> conversionDataDictionary,
                                                          std::string conversionData) {
    const auto ready = [] { return Statics().initialized; };
    if (!ready()) co_await engine::Until(ready);
    try {
        State& state = Statics();
        // Sent before the source and campaign change; if it throws, neither is changed or saved.
        SendEvent("conversion_data", conversionData);
        // media_source wins over af_status. With both present the first is taken, with only
        // af_status that one, and with neither the earlier source stays.
        if (conversionDataDictionary.contains("media_source")) {
            state.source = conversionDataDictionary["media_source"];
        } else if (conversionDataDictionary.contains("af_status")) {
            state.source = conversionDataDictionary["af_status"];
        }
        // Checked first because the subscript would insert an empty text for a missing key and so
        // erase the earlier campaign.
        if (conversionDataDictionary.contains("campaign")) state.campaign = conversionDataDictionary["campaign"];
        // Written even when the map had neither key, in which case the values already in the state
        // are saved again.
        state.corvaskSavedSettings.source = state.source;
        state.corvaskSavedSettings.campaign = state.campaign;
        SaveSettings();
    } catch (const std::exception&) {
        // The publisher's own start does not report a failure here either.
    }
}

bool CorvaskManager::CheckSource() {
    // Reads the saved settings, so a source stored in an earlier launch already makes this false
    // once Init has loaded the file.
    return Statics().corvaskSavedSettings.source.empty();
}

ServerTimeRequest CorvaskManager::GetServerTime() {
    return CorvaskServerManager::GetServerTime();
}

std::string CorvaskManager::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                             const std::optional<std::string>& val2,
                                             const std::optional<std::string>& val3,
                                             const std::optional<std::string>& val4,
                                             const std::optional<std::string>& val5) {
    return CorvaskLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void CorvaskManager::OverrideLanguage(CorvaskLanguages language) {
    CorvaskLocalization::OverrideLanguage(language);
}

void CorvaskManager::ShowRatePopup() {
    CorvaskPlatformManager::Library().ShowRatePrompt();
}

bool CorvaskManager::IsDebuggable() {
    // The answer comes from the remote configuration's state, not from how the program was built,
    // so it can change once the configuration has loaded.
    return CorvaskRemoteConfig::Statics().debug;
}

}  // namespace CorvaskSpace
