#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "publisher_sdk/remote_config/corvask_remote_json_config.h"

namespace CorvaskSpace {

/// The SDK's configuration. Each launch applies the configuration that the last launch of this version cached, or
/// else the one built into the game, then fetches the current one from the publisher's backend in two HTTPS requests,
/// applies it and caches it. Every path ends with `initialized` set, which the start waits for.
class CorvaskRemoteConfig {
public:
    /// Seconds that each request may take before it counts as failed.
    static constexpr float TimeoutSeconds = 10;

    struct State {
        CorvaskRemoteJSONConfig remoteJsonConfig;  ///< The document last applied.
        CorvaskGameSettings gameSettings;
        CorvaskGameInternals gameInternalSettings;
        CorvaskAdsConfig adsConfig;  ///< Changed in place by the timing override.
        CorvaskAdsInternals adsInternalSettings;
        std::vector<CorvaskAdsPlacments> adsPlacmentSettings;
        std::string version;  ///< The fetched document's version.
        bool debug = false;
        bool mediation_debugger = false;
        bool gdpr = false;
        std::string country;  ///< The backend's idea of where the device is.
        bool initialized = false;
    };

    static State& Statics();

    static engine::Routine RemoteConfigRoutine();
    /// Applies the cached configuration of that version, else the built-in one.
    static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
    /// The first request's address, with every query value percent-encoded.
    static std::string BuildRemoteConfigUrl();
    static std::string GetRemoteConfigUrl() { return BuildRemoteConfigUrl(); }
    /// One GET request; calls exactly one of the callbacks, with the body or with an error text.
    static engine::Routine GetRemoteConfig(std::string url, bool useAuth, std::function<void(std::string)> onSuccess,
                                           std::function<void(std::string)> onError);
    /// Writes the cache file, atomically.
    static void EmbedConfig(const std::string& jsonString, const std::string& gameId);
    /// Copies the timings of the first entry whose countries hold the country, or else whose campaign keywords occur
    /// in the campaign, into `config`.
    static void UpdateAdTimingSettings(CorvaskAdsConfig* config, const std::string& searchInCampaign,
                                       const std::string& adsGameCountry);
    /// Whether the banner is switched on.
    static bool GetBannerSettings();
    static bool IsGdprEnabled();
    static bool IsGdprForEurope();
    static bool IsNotUserConsentSet();

    /// RFC 3986: everything but letters, digits and "-._~" as %XX.
    static std::string PercentEncoded(std::string_view text);
    static std::filesystem::path CachePath(const std::string& gameId, const std::string& version);
    /// The content file of the configuration built into the game.
    static std::string BuiltInPath(const std::string& gameId, const std::string& version);

private:
    /// Each section that the document holds replaces the one in force; a section it lacks leaves it.
    static void Apply(const CorvaskRemoteJSONConfig& document);
    static std::optional<CorvaskRemoteJSONConfig> ReadLocalDocument(const std::string& gameId,
                                                                    const std::string& version);
    static void Finish(const char* error, const std::string& detail = {});
};

}  // namespace CorvaskSpace
