#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "publisher_sdk/remote_config/remote_game_config.h"

// The records of the remote configuration. Each field is named as its JSON key; a missing key keeps the default.
namespace CorvaskSpace {

/// The backend's first answer, which names the document's address.
struct RemoteConfigResponse {
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string url;

    /// None when the text is not such a record.
    static std::optional<RemoteConfigResponse> Read(const std::string& text);
};

/// Section "game_settings". Fields without a reader in the game belong to the document all the same.
struct CorvaskGameSettings {
    std::string facebook_id;  ///< Non-empty starts the social SDK.
    std::string facebook_name;
    std::string facebook_client_token;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;
    std::string adjust_id;  ///< Non-empty starts attribution, with this as its app token.
    std::string adjust_level_end_token;
    int adjust_level_end = -1;    ///< The level whose completion attribution hears of; 0 or less for none.
    int firebase_level_end = -1;  ///< The level whose completion the publisher's library hears of.
    std::vector<std::string> adjust_iap_tokens;
    int notification_level_show = 0;
};

/// Section "internals": switches.
struct CorvaskGameInternals {
    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool firebase_ads_events_enabled = true;
    bool use_banner_version_settings = false;
    bool s2s_adjust_iap_events = true;
};

/// Advertisement timings in seconds, each of which may be left out.
struct CorvaskAdsTimingConfig {
    std::optional<int> after_first_start;
    std::optional<int> after_start;
    std::optional<int> after_rewarded;
    std::optional<int> between_interstitial;
};

struct CountryTier {
    std::vector<std::string> Countries;
    CorvaskAdsTimingConfig Settings;
};

/// Timings for some countries or campaigns. The members keep the document's order.
struct AdsConfiguration {
    std::vector<std::pair<std::string, CountryTier>> Countries;
    std::vector<std::pair<std::string, CorvaskAdsTimingConfig>> Campaigns;
};

/// Section "ad_config": seconds.
struct CorvaskAdsConfig {
    int after_start = 30;                                        ///< From the start to the first interstitial.
    int between_interstitial = 35;                               ///< Between two interstitials.
    std::optional<std::vector<int>> between_interstitial_array;  ///< The gaps after the first interstitials.
    int after_rewarded = 45;                                     ///< From a rewarded advertisement to an interstitial.
    int after_first_start = 0;  ///< From the very first start to the first interstitial; 0 for `after_start`.
    std::optional<std::vector<AdsConfiguration>> additional_time_settings;
    bool test_ads = false;  ///< Every ad unit becomes the test unit.
};

/// Section "ad_internals": ad units.
struct CorvaskAdsInternals {
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
    std::optional<std::string> banner_enabled;

    /// "true" or "false" in any letter case; none for anything else.
    std::optional<bool> banner_enable() const;
};

/// An advertisement placement that the backend can switch off.
struct CorvaskAdsPlacments {
    std::string placement;
    std::string status;  ///< Exactly "on" lets it show.
    std::string type;
};

/// One localised text: its key and a text per language column.
struct LocalizationData {
    std::string code;
    std::optional<std::string> ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
};

/// The configuration document. Every section may be absent.
struct CorvaskRemoteJSONConfig {
    std::optional<RemoteGameConfig> game_config;
    std::optional<CorvaskGameSettings> game_settings;
    std::optional<CorvaskGameInternals> internals;
    std::optional<CorvaskAdsConfig> ad_config;
    std::optional<CorvaskAdsInternals> ad_internals;
    std::optional<std::vector<CorvaskAdsPlacments>> ads_placements;
    std::optional<std::vector<LocalizationData>> localization;
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    std::optional<std::string> gdpr;

    /// None when the text is not a JSON object. Values of the wrong type are logged and skipped.
    static std::optional<CorvaskRemoteJSONConfig> Read(const std::string& text);
};

}  // namespace CorvaskSpace
