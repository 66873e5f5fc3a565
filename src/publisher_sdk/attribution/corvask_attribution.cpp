/*
 * Starts the attribution service once the SDK is initialized, then runs two polls side by side,
 * one for the device identifier and one for the install's origin. The identifier is written into
 * the manager's state. The origin is sent through CorvaskManager, first as the attribution and
 * then as a raw "conversion_data" record, and its campaign finally adjusts the advertisement
 * timing. Both polls depend on Start having been called, so SendTrackerRoutine launches them last.
 */
#include "publisher_sdk/attribution/corvask_attribution.h"

#include "platform/service.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/json_reading.h"
#include "publisher_sdk/remote_config/corvask_remote_config.h"

namespace CorvaskSpace {

std::string AttributionRawData::ToJson() const {
    const Json record = {{"adid", adid},
                         {"network", network},
                         {"adgroup", adgroup},
                         {"campaign", campaign},
                         {"creative", creative},
                         {"clickLabel", clickLabel},
                         {"trackerName", trackerName},
                         {"trackerToken", trackerToken},
                         {"costType", costType},
                         {"costAmount", costAmount},
                         {"costCurrency", costCurrency},
                         {"fbInstallReferrer", fbInstallReferrer},
                         {"tryCount", tryCount}};
    // Writes compact JSON on one line and keeps non-ASCII characters as they are. The replace
    // handler swaps invalid UTF-8 for a replacement character; the default handler would throw on
    // a badly encoded campaign name and the event would be lost.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<FbInstallReferrerData> FbInstallReferrerData::Read(const std::string& text) {
    const std::optional<Json> parsed = ParseJsonObject(text);
    // Text that is no JSON object gives no referrer, which makes the caller fall back to the
    // attribution's own network and campaign.
    if (!parsed) return std::nullopt;
    FbInstallReferrerData data;
    ReadField(*parsed, "fb_install_referrer_publisher_platform", data.fb_install_referrer_publisher_platform);
    ReadField(*parsed, "fb_install_referrer_campaign_group_name", data.fb_install_referrer_campaign_group_name);
    ReadField(*parsed, "fb_install_referrer_adgroup_name", data.fb_install_referrer_adgroup_name);
    return data;
}

CorvaskAttribution::State& CorvaskAttribution::Statics() {
    return engine::LaunchState<State>();
}

platform::Attribution& CorvaskAttribution::Service() {
    return platform::Service<platform::Attribution>::Get();
}

void CorvaskAttribution::Init() {
    const engine::Ref<engine::Object> host = engine::Object::Create("[CorvaskAttribution]");
    // The routines run on this object's component, so it has to outlive the scene it was created
    // in.
    host->KeepAcrossScenes();
    State& state = Statics();
    state.trackerInstance = host->AddComponent<CorvaskAttribution>();
    state.trackerInstance->StartRoutine(SendTrackerRoutine(state.trackerInstance));
}

engine::Routine CorvaskAttribution::SendTrackerRoutine(engine::Ref<CorvaskAttribution> instance) {
    const auto ready = [] { return CorvaskManager::Statics().initialized; };
    // The app version, device identifier and app token are read only after this wait, when the
    // manager reports itself initialized.
    co_await engine::Until(ready);
    const CorvaskManager::State& manager = CorvaskManager::Statics();
    const std::string appToken = CorvaskRemoteConfig::Statics().gameSettings.adjust_id;
    platform::Attribution& service = Service();
    // Added before Start, so that the launch already carries the version.
    service.AddLaunchParameter("app_version", manager.appVersion);
    CorvaskManager::SendEvent("attribution_start", appToken);
    service.Start({.appToken = appToken,
                   .production = true,
                   .costData = true,
                   .sendInBackground = true,
                   .externalDeviceId = manager.deviceId});
    engine::StartTask(instance, GetTrackerAdidAsync());
    instance->StartRoutine(TryToGettAttribution());
}

engine::Routine CorvaskAttribution::GetTrackerAdidAsync() {
    std::string adid = Service().DeviceId();
    // An empty identifier means the service has none yet. There is no limit on the attempts, and
    // the manager's field stays untouched until a real value arrives.
    while (adid.empty()) {
        co_await engine::RealSeconds(0.5f);
        adid = Service().DeviceId();
    }
    CorvaskManager::Statics().externalDeviceId = adid;
}

engine::Routine CorvaskAttribution::TryToGettAttribution() {
    int tryCount = 0;
    // The pause after each check grows by 5 from 5 up to 30 seconds: the check at 10 s is followed
    // by a pause of 10, the one at 20 s by a pause of 15.
    float waitAttributionTime = 5;
    co_await engine::RealSeconds(5);
    while (true) {
        const std::optional<platform::InstallAttribution> attribution = Service().CurrentAttribution();
        // An attribution whose network equals the stored source is not sent again, yet it still
        // ends the loop below.
        if (attribution && attribution->network != CorvaskManager::Statics().source) {
            SendAttributionToCorvask(*attribution, tryCount);
        }
        // Counted after the send, so an attribution found by the first check is reported with
        // tryCount 0.
        tryCount += 1;
        co_await engine::RealSeconds(waitAttributionTime);
        // Tests the result fetched before the pause, so the routine ends one pause after the
        // attribution was found.
        if (attribution) co_return;
        if (waitAttributionTime < 30) waitAttributionTime += 5;
    }
}

void CorvaskAttribution::SendAttributionToCorvask(const platform::InstallAttribution& attribution, int tryCount) {
    const std::string network = attribution.network.value_or("");
    // A referrer that is missing or does not read counts as none.
    const std::optional<FbInstallReferrerData> referrer =
        attribution.socialInstallReferrer.empty() ? std::nullopt
                                                  : FbInstallReferrerData::Read(attribution.socialInstallReferrer);
    // A readable referrer replaces the network, campaign and creative, while the token, adid and
    // adgroup still come from the attribution. A platform named "unknown" becomes "fb_unknown",
    // which keeps it apart from other unknown sources.
    if (referrer) {
        const std::string& platformName = referrer->fb_install_referrer_publisher_platform;
        CorvaskManager::SendAttribution(platformName == "unknown" ? "fb_unknown" : platformName,
                                        referrer->fb_install_referrer_campaign_group_name,
                                        referrer->fb_install_referrer_adgroup_name, attribution.trackerToken,
                                        attribution.adid, attribution.adgroup);
    } else {
        CorvaskManager::SendAttribution(network, attribution.campaign, attribution.creative, attribution.trackerToken,
                                        attribution.adid, attribution.adgroup);
    }
    // Keeps the service's own network and campaign even when the referrer replaced them above. A
    // missing cost becomes 0, so the record does not tell it from a real cost of zero.
    const AttributionRawData raw{.adid = attribution.adid,
                                 .network = network,
                                 .adgroup = attribution.adgroup,
                                 .campaign = attribution.campaign,
                                 .creative = attribution.creative,
                                 .clickLabel = attribution.clickLabel,
                                 .trackerName = attribution.trackerName,
                                 .trackerToken = attribution.trackerToken,
                                 .costType = attribution.costType,
                                 .costAmount = attribution.costAmount.value_or(0),
                                 .costCurrency = attribution.costCurrency,
                                 .fbInstallReferrer = attribution.socialInstallReferrer,
                                 .tryCount = tryCount};
    CorvaskManager::SendEvent("conversion_data", raw.ToJson());
    // Uses the attribution's campaign, not the referrer's, and changes the shared adsConfig in
    // place.
    CorvaskRemoteConfig::UpdateAdTimingSettings(&CorvaskRemoteConfig::Statics().adsConfig, attribution.campaign,
                                                CorvaskRemoteConfig::Statics().country);
}

}  // namespace CorvaskSpace
