/*
 * Turns the backend's two JSON texts, the short first answer and the whole configuration document,
 * into typed records. Each `Read` parses its text, gives none if that yields no object, and
 * otherwise fills a fresh record key by key. The `ReadValue` overloads do the same for one section
 * or nested entry, checking that it is an object before they touch its fields. Keys are spelled
 * out as strings, so a field added to a record in the header keeps its default until it gets a
 * line here too.
 */
#include "publisher_sdk/remote_config/corvask_remote_json_config.h"

#include <algorithm>

#include "publisher_sdk/core/json_reading.h"

namespace CorvaskSpace {

namespace {

// Works on its own copy of the text. The characters pass as unsigned char because std::tolower is
// undefined for most negative values, which bytes above 127 become where plain char is signed.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// True for empty text too, since all_of holds over no characters.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

/// The switches that both the short answer and the whole document carry at their top level.
template <class Document>
void ReadSwitches(const Json& from, Document& to) {
    ReadField(from, "version", to.version);
    ReadField(from, "debug", to.debug);
    ReadField(from, "mediation_debugger", to.mediation_debugger);
    // The field types differ: a bool in the short answer, an optional string in the document. As a
    // template, this function picks the fitting reader for each.
    ReadField(from, "gdpr", to.gdpr);
}

}  // namespace

// An object without "url" still yields a record, whose url is empty, so a result alone does not
// mean that there is an address to fetch.
std::optional<RemoteConfigResponse> RemoteConfigResponse::Read(const std::string& text) {
    const std::optional<Json> parsed = ParseJsonObject(text);
    if (!parsed) return std::nullopt;
    RemoteConfigResponse response;
    ReadSwitches(*parsed, response);
    ReadField(*parsed, "country", response.country);
    ReadField(*parsed, "url", response.url);
    return response;
}

void ReadValue(const Json& from, CorvaskGameSettings& to) {
    RequireObject(from);
    ReadField(from, "facebook_id", to.facebook_id);
    ReadField(from, "facebook_name", to.facebook_name);
    ReadField(from, "facebook_client_token", to.facebook_client_token);
    ReadField(from, "ga_key", to.ga_key);
    ReadField(from, "ga_secret", to.ga_secret);
    ReadField(from, "admob_id", to.admob_id);
    ReadField(from, "adjust_id", to.adjust_id);
    ReadField(from, "adjust_level_end_token", to.adjust_level_end_token);
    ReadField(from, "adjust_level_end", to.adjust_level_end);
    ReadField(from, "firebase_level_end", to.firebase_level_end);
    ReadField(from, "adjust_iap_tokens", to.adjust_iap_tokens);
    ReadField(from, "notification_level_show", to.notification_level_show);
}

void ReadValue(const Json& from, CorvaskGameInternals& to) {
    RequireObject(from);
    ReadField(from, "gdpr_enabled", to.gdpr_enabled);
    ReadField(from, "offline_time_enabled", to.offline_time_enabled);
    ReadField(from, "banner_enabled", to.banner_enabled);
    ReadField(from, "interstitial_enabled", to.interstitial_enabled);
    ReadField(from, "rewarded_enabled", to.rewarded_enabled);
    ReadField(from, "notification_enabled", to.notification_enabled);
    ReadField(from, "firebase_ads_events_enabled", to.firebase_ads_events_enabled);
    ReadField(from, "use_banner_version_settings", to.use_banner_version_settings);
    ReadField(from, "s2s_adjust_iap_events", to.s2s_adjust_iap_events);
}

// The targets are optionals, so a timing that is left out stays none and can be told from an
// explicit 0.
void ReadValue(const Json& from, CorvaskAdsTimingConfig& to) {
    RequireObject(from);
    ReadField(from, "after_first_start", to.after_first_start);
    ReadField(from, "after_start", to.after_start);
    ReadField(from, "after_rewarded", to.after_rewarded);
    ReadField(from, "between_interstitial", to.between_interstitial);
}

// These keys begin with a capital, unlike "after_start" and its like, and keys match by exact
// case.
void ReadValue(const Json& from, CountryTier& to) {
    RequireObject(from);
    ReadField(from, "Countries", to.Countries);
    ReadField(from, "Settings", to.Settings);
}

void ReadValue(const Json& from, AdsConfiguration& to) {
    RequireObject(from);
    ReadField(from, "Countries", to.Countries);
    ReadField(from, "Campaigns", to.Campaigns);
}

// With the header's defaults in `to`, {"after_start":20} gives 20 there and leaves
// between_interstitial at 35 and after_rewarded at 45.
void ReadValue(const Json& from, CorvaskAdsConfig& to) {
    RequireObject(from);
    ReadField(from, "after_start", to.after_start);
    ReadField(from, "between_interstitial", to.between_interstitial);
    ReadField(from, "between_interstitial_array", to.between_interstitial_array);
    ReadField(from, "after_rewarded", to.after_rewarded);
    ReadField(from, "after_first_start", to.after_first_start);
    ReadField(from, "additional_time_settings", to.additional_time_settings);
    ReadField(from, "test_ads", to.test_ads);
}

void ReadValue(const Json& from, CorvaskAdsInternals& to) {
    RequireObject(from);
    ReadField(from, "banner_id", to.banner_id);
    ReadField(from, "interstitial_id", to.interstitial_id);
    ReadField(from, "rewarded_id", to.rewarded_id);
    ReadField(from, "banner_enabled", to.banner_enabled);
}

void ReadValue(const Json& from, CorvaskAdsPlacments& to) {
    RequireObject(from);
    ReadField(from, "placement", to.placement);
    ReadField(from, "status", to.status);
    ReadField(from, "type", to.type);
}

void ReadValue(const Json& from, LocalizationData& to) {
    RequireObject(from);
    ReadField(from, "code", to.code);
    // Pairs each language key with the address of its member in `to`, so the loop below writes
    // straight into the record. A further language needs its member and a row here.
    const std::pair<const char*, std::optional<std::string>*> columns[] = {
        {"ar", &to.ar}, {"de", &to.de}, {"en", &to.en}, {"fr", &to.fr}, {"hi", &to.hi}, {"it", &to.it}, {"jp", &to.jp},
        {"ko", &to.ko}, {"pt", &to.pt}, {"ru", &to.ru}, {"sp", &to.sp}, {"tr", &to.tr}, {"zh", &to.zh}};
    for (const auto& [key, column] : columns) ReadField(from, key, *column);
}

// "TRUE" is lowered to "true" and gives true. " true" is not blank but matches neither word, as
// nothing is trimmed, and gives none.
std::optional<bool> CorvaskAdsInternals::banner_enable() const {
    if (!banner_enabled || IsBlank(*banner_enabled)) return std::nullopt;
    const std::string lowered = Lowered(*banner_enabled);
    if (lowered == "true") return true;
    if (lowered == "false") return false;
    return std::nullopt;
}

std::optional<CorvaskRemoteJSONConfig> CorvaskRemoteJSONConfig::Read(const std::string& text) {
    const std::optional<Json> parsed = ParseJsonObject(text);
    if (!parsed) return std::nullopt;
    CorvaskRemoteJSONConfig document;
    ReadField(*parsed, "game_config", document.game_config);
    ReadField(*parsed, "game_settings", document.game_settings);
    ReadField(*parsed, "internals", document.internals);
    ReadField(*parsed, "ad_config", document.ad_config);
    ReadField(*parsed, "ad_internals", document.ad_internals);
    ReadField(*parsed, "ads_placements", document.ads_placements);
    ReadField(*parsed, "localization", document.localization);
    ReadSwitches(*parsed, document);
    return document;
}

}  // namespace CorvaskSpace
