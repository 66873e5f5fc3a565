/*
 * Builds the JSON texts that go with advertisement events from the mediation's structures. The
 * contexts for a load, an impression and a banner each open the object themselves and let Tail
 * finish it, while the two reports build arrays. Inserted strings pass through Escaped, except
 * names taken from the fixed load states.
 */
#include "publisher_sdk/ads/corvask_ad_texts.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "publisher_sdk/core/json_reading.h"

namespace CorvaskSpace {

std::string CorvaskAdTexts::Escaped(std::string_view value) {
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // handler would throw.
    const std::string quoted = Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
    // Cuts off the quotes that dump adds: a"b is dumped as six characters, and the middle four,
    // a\"b, are returned.
    return quoted.substr(1, quoted.size() - 2);
}

// A revenue of 0.5 becomes 50000.
std::string CorvaskAdTexts::RevenueCpm(double revenue) {
    return engine::ToText(revenue * 100 * 1000);
}

// Writes the closing brace but no opening one, so a caller must open the object first and append
// nothing afterwards.
std::string CorvaskAdTexts::Tail(const platform::AdInfo& info) {
    return "\"network\": \"" + Escaped(info.networkName) + "\", \"ad_unit_identifier\": \" " + Escaped(info.adUnitId) +
           "\" , \"network_placement\":\"" + Escaped(info.networkPlacement) + "\", \"creative_identifier\":\"" +
           Escaped(info.creativeId) + "\", \"placement\": \"" + Escaped(info.placement) + "\", " +
           "\"revenue_cpm\": \"" + RevenueCpm(info.revenue) + "\"" + "}";
}

std::string CorvaskAdTexts::Loaded(const platform::AdInfo& info) {
    // Without a waterfall the name is empty and the latency 0, so both keys are still written.
    const std::string name = info.waterfall ? info.waterfall->name : "";
    const int64_t latency = info.waterfall ? info.waterfall->latencyMilliseconds : 0;
    return "{\"waterfall_info_name\": \" " + Escaped(name) + "\", " +
           fmt::format("\"waterfall_info_latency\": \"{0}\", ", latency) + Tail(info);
}

// The key "placement" comes twice: first the placement asked for, then the one in info from Tail.
// A parser that keeps the last of equal keys sees only the second.
std::string CorvaskAdTexts::Impression(const std::string& placement, const platform::AdInfo& info) {
    return "{\"placement\": \" " + Escaped(placement) + "\", " + Tail(info);
}

std::string CorvaskAdTexts::Banner(const platform::AdInfo& info) {
    return "{" + Tail(info);
}

std::string CorvaskAdTexts::Failure(const platform::AdError& error) {
    const std::string name = error.waterfall ? error.waterfall->name : "";
    const int64_t latency = error.waterfall ? error.waterfall->latencyMilliseconds : 0;
    // The doubled braces are fmt's escape for a single brace in the result.
    return fmt::format(R"({{"error_info": "{0}", "waterfall_info_name": " {1}", "waterfall_info_latency": "{2}" }})",
                       Escaped(error.Describe()), Escaped(name), latency);
}

// A missing waterfall and one without responses both give "[]".
std::string CorvaskAdTexts::WaterfallReport(const std::optional<platform::AdWaterfall>& waterfall) {
    std::string report = "[";
    if (waterfall) {
        for (const platform::AdNetworkResponse& response : waterfall->responses) {
            // A length above 1 means that an entry already follows the opening bracket, so the
            // comma goes between entries and never before the first.
            if (report.size() > 1) report += ',';
            // A response without an error keeps both error keys, with empty values.
            const std::string code = response.error ? ErrorCodeName(response.error->code) : "";
            const std::string message = response.error ? response.error->message : "";
            report += fmt::format(
                R"({{"network_name":"{0}","ad_load_state":"{1}", "latency":"{2}", "error_code":"{3}", "error_message":"{4}"}})",
                Escaped(response.networkName), LoadStateName(response.loadState), response.latencyMilliseconds,
                Escaped(code), Escaped(message));
        }
    }
    return report + "]";
}

std::string CorvaskAdTexts::NetworksReport(const std::vector<platform::MediatedNetwork>& networks) {
    std::string report = "[";
    for (const platform::MediatedNetwork& network : networks) {
        if (report.size() > 1) report += ',';
        report += "{\"network\": \"" + Escaped(network.name) + "\", \"AdapterVersion\": \"" +
                  Escaped(network.adapterVersion) + "\", \"SdkVersion\": \"" + Escaped(network.sdkVersion) + "\"}";
    }
    return report + "]";
}

std::string CorvaskAdTexts::LoadStateName(platform::AdLoadState state) {
    switch (state) {
        case platform::AdLoadState::AdLoadNotAttempted: return "AdLoadNotAttempted";
        case platform::AdLoadState::AdLoaded: return "AdLoaded";
        case platform::AdLoadState::FailedToLoad: return "FailedToLoad";
    }
    // Reached only by a value outside the named states, which is written as its number. The switch
    // has no default, so a compiler can warn when a new state is not handled.
    return std::to_string(static_cast<int>(state));
}

std::string CorvaskAdTexts::ErrorCodeName(int code) {
    using Code = platform::AdError;
    switch (code) {
        case Code::Unspecified: return "Unspecified";
        case Code::NoFill: return "NoFill";
        case Code::AdLoadFailed: return "AdLoadFailed";
        case Code::AdDisplayFailed: return "AdDisplayFailed";
        case Code::NetworkError: return "NetworkError";
        case Code::NetworkTimeout: return "NetworkTimeout";
        case Code::NoNetwork: return "NoNetwork";
        case Code::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case Code::FullscreenAdNotReady: return "FullscreenAdNotReady";
        case Code::NoActivity: return "NoActivity";
        case Code::DontKeepActivitiesEnabled: return "DontKeepActivitiesEnabled";
        // A code without a name here keeps its number, so the report still tells which one it was.
        default: return std::to_string(code);
    }
}

}  // namespace CorvaskSpace
