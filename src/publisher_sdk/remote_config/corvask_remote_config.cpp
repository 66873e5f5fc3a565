#include "publisher_sdk/remote_config/corvask_remote_config.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "publisher_sdk/core/corvask_manager.h"
#include "publisher_sdk/core/sdk_storage.h"
#include "publisher_sdk/core/sdk_web.h"
#include "publisher_sdk/facade/corvask_config.h"
#include "publisher_sdk/localization/corvask_localization.h"

namespace CorvaskSpace {

namespace {

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Only HTTPS addresses are fetched, whatever a server names.
bool IsHttps(const std::string& url) {
    return Lowered(url.substr(0, 8)) == "https://";
}

bool ParseFlag(const std::optional<std::string>& text) {
    return text && Lowered(*text) == "true";
}

void CopyPresent(const CorvaskAdsTimingConfig& from, CorvaskAdsConfig& to) {
    if (from.after_first_start) to.after_first_start = *from.after_first_start;
    if (from.after_start) to.after_start = *from.after_start;
    if (from.after_rewarded) to.after_rewarded = *from.after_rewarded;
    if (from.between_interstitial) to.between_interstitial = *from.between_interstitial;
}

const CorvaskAdsTimingConfig* MatchOf(const AdsConfiguration& entry, const std::string& campaign,
                                      const std::string& country) {
    for (const auto& [tier, settings] : entry.Countries) {
        if (std::ranges::find(settings.Countries, country) != settings.Countries.end()) return &settings.Settings;
    }
    const std::string lowered = Lowered(campaign);
    for (const auto& [keyword, timings] : entry.Campaigns) {
        if (lowered.find(Lowered(keyword)) != std::string::npos) return &timings;
    }
    return nullptr;
}

}  // namespace

CorvaskRemoteConfig::State& CorvaskRemoteConfig::Statics() {
    return engine::LaunchState<State>();
}

void CorvaskRemoteConfig::Finish(const char* error, const std::string& detail) {
    if (error) engine::Log::Error("{}{}", error, detail);
    Statics().initialized = true;
}

engine::Routine CorvaskRemoteConfig::RemoteConfigRoutine() {
    LoadLocalGameConfig(CorvaskConfig::gameId(), engine::App().version);
    const std::string backend = CorvaskConfig::BackendUrl();
    if (backend.empty()) {
        engine::Log::Info("No backend address is set, so the configuration in force is the one the game holds");
        Finish(nullptr);
        co_return;
    }
    if (!IsHttps(backend)) {
        Finish("The backend address must begin with https://");
        co_return;
    }

    std::optional<std::string> first;
    const auto keepFirst = [&first](std::string body) { first = std::move(body); };
    const auto failFirst = [&first](std::string error) {
        first.reset();
        engine::Log::Error("[REMOTECONFIG] 1st remote config error: {}", error);
    };
    const engine::Routine firstRequest = GetRemoteConfig(BuildRemoteConfigUrl(), true, keepFirst, failFirst);
    co_await firstRequest;
    const std::optional<RemoteConfigResponse> response =
        first && !first->empty() ? RemoteConfigResponse::Read(*first) : std::nullopt;
    if (!response || response->url.empty()) {
        Finish("Problem with getting 1st remote config.");
        co_return;
    }
    if (!IsHttps(response->url)) {
        Finish("Problem with getting 2nd remote config from URL: ", response->url);
        co_return;
    }

    std::optional<std::string> second;
    const auto keepSecond = [&second](std::string body) { second = std::move(body); };
    const auto failSecond = [&second](std::string error) {
        second.reset();
        engine::Log::Error("[REMOTECONFIG] 2nd remote config error: {}", error);
    };
    const engine::Routine secondRequest = GetRemoteConfig(response->url, false, keepSecond, failSecond);
    co_await secondRequest;
    const std::optional<CorvaskRemoteJSONConfig> document =
        second && !second->empty() ? CorvaskRemoteJSONConfig::Read(*second) : std::nullopt;
    if (!document) {
        Finish("Problem with getting 2nd remote config from URL: ", response->url);
        co_return;
    }

    State& state = Statics();
    Apply(*document);
    state.version = document->version;
    state.debug = response->debug;
    state.mediation_debugger = response->mediation_debugger;
    state.gdpr = response->gdpr;
    state.country = response->country;
    UpdateAdTimingSettings(&state.adsConfig, CorvaskManager::Statics().campaign, state.country);
    EmbedConfig(*second, CorvaskConfig::gameId());
    Finish(nullptr);
}

engine::Routine CorvaskRemoteConfig::GetRemoteConfig(std::string url, bool useAuth,
                                                     std::function<void(std::string)> onSuccess,
                                                     std::function<void(std::string)> onError) {
    WebGet request{.url = url, .headers = {}, .timeoutSeconds = TimeoutSeconds};
    if (useAuth) request.headers.emplace_back("Authorization", "Bearer " + CorvaskManager::Statics().appToken);
    const WebCall call = SdkWeb::Get(request);
    co_await call;
    const WebAnswer& answer = call.Answer();
    if (answer.succeeded) {
        onSuccess(answer.body);
    } else {
        onError("Error while fetching remote config from " + url + ": " + answer.error);
    }
}

std::string CorvaskRemoteConfig::BuildRemoteConfigUrl() {
    const CorvaskManager::State& manager = CorvaskManager::Statics();
    const int requestId = engine::CosmeticRandom().Range(100000000, 900000000);
    std::string backend = CorvaskConfig::BackendUrl();
    while (!backend.empty() && backend.back() == '/') backend.pop_back();
    return backend + "/configs/version/" +
           fmt::format("{0}/{1}?request_id={2}&device_idfa={3}&device_id={4}", PercentEncoded(CorvaskConfig::gameId()),
                       PercentEncoded(engine::App().version), requestId, PercentEncoded(manager.deviceIDFA),
                       PercentEncoded(manager.deviceId));
}

std::string CorvaskRemoteConfig::PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

std::filesystem::path CorvaskRemoteConfig::CachePath(const std::string& gameId, const std::string& version) {
    return engine::App().dataFolder / ("GameConfig_" + gameId + "_" + version);
}

std::string CorvaskRemoteConfig::BuiltInPath(const std::string& gameId, const std::string& version) {
    return "publisher_sdk/GameConfig_" + gameId + "_" + version + ".json";
}

std::optional<CorvaskRemoteJSONConfig> CorvaskRemoteConfig::ReadLocalDocument(const std::string& gameId,
                                                                              const std::string& version) {
    std::string text;
    try {
        const std::optional<std::string> cached = SdkStorage::ReadFile(CachePath(gameId, version));
        if (cached) {
            text = *cached;
        } else {
            engine::Log::Info("Local GameConfig for version {} not found", version);
        }
    } catch (const std::exception& error) {
        engine::Log::Error("LoadLocalGameConfig exception: {}", error.what());
    }
    if (!text.empty()) {
        if (std::optional<CorvaskRemoteJSONConfig> document = CorvaskRemoteJSONConfig::Read(text)) return document;
        engine::Log::Error("LoadLocalGameConfig exception: the cached GameConfig for version {} is not JSON", version);
    }
    const std::string builtIn = BuiltInPath(gameId, version);
    if (!engine::Content::Exists(builtIn)) {
        engine::Log::Info("Embedded GameConfig for version {} not found", version);
        return std::nullopt;
    }
    std::optional<CorvaskRemoteJSONConfig> document = CorvaskRemoteJSONConfig::Read(engine::Content::ReadText(builtIn));
    if (!document) engine::Log::Error("LoadLocalGameConfig Resources exception: {} is not JSON", builtIn);
    return document;
}

void CorvaskRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& version) {
    const std::optional<CorvaskRemoteJSONConfig> document = ReadLocalDocument(gameId, version);
    if (!document) return;
    try {
        State& state = Statics();
        Apply(*document);
        state.debug = document->debug;
        state.mediation_debugger = document->mediation_debugger;
        state.gdpr = ParseFlag(document->gdpr);
    } catch (const std::exception& error) {
        engine::Log::Error("LoadLocalGameConfig Resources exception: {}", error.what());
    }
}

void CorvaskRemoteConfig::Apply(const CorvaskRemoteJSONConfig& document) {
    State& state = Statics();
    if (document.localization) CorvaskLocalization::Setup(*document.localization);
    if (document.game_config) CorvaskManager::Statics().remoteConfig = *document.game_config;
    if (document.game_settings) state.gameSettings = *document.game_settings;
    if (document.internals) state.gameInternalSettings = *document.internals;
    if (document.ad_config) state.adsConfig = *document.ad_config;
    if (document.ad_internals) state.adsInternalSettings = *document.ad_internals;
    if (document.ads_placements) state.adsPlacmentSettings = *document.ads_placements;
    state.remoteJsonConfig = document;
}

void CorvaskRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
    try {
        SdkStorage::WriteFile(CachePath(gameId, engine::App().version), jsonString);
    } catch (const std::exception& error) {
        engine::Log::Error("Save exception: {}", error.what());
    }
}

void CorvaskRemoteConfig::UpdateAdTimingSettings(CorvaskAdsConfig* config, const std::string& searchInCampaign,
                                                 const std::string& adsGameCountry) {
    if (!config || !config->additional_time_settings) return;
    for (const AdsConfiguration& entry : *config->additional_time_settings) {
        if (const CorvaskAdsTimingConfig* match = MatchOf(entry, searchInCampaign, adsGameCountry)) {
            CopyPresent(*match, *config);
            return;
        }
    }
}

bool CorvaskRemoteConfig::GetBannerSettings() {
    const State& state = Statics();
    const std::optional<bool> versionSwitch = state.adsInternalSettings.banner_enable();
    if (state.gameInternalSettings.use_banner_version_settings && versionSwitch) return *versionSwitch;
    return state.gameInternalSettings.banner_enabled;
}

bool CorvaskRemoteConfig::IsGdprEnabled() {
    return Statics().gameInternalSettings.gdpr_enabled;
}

bool CorvaskRemoteConfig::IsGdprForEurope() {
    return Statics().gdpr;
}

bool CorvaskRemoteConfig::IsNotUserConsentSet() {
    return IsGdprEnabled() && IsGdprForEurope();
}

}  // namespace CorvaskSpace
