#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_mediation.h"

namespace CorvaskSpace {

/// The context texts of the advertisement events, put together by hand as the publisher's backend reads them: blanks,
/// the doubled "placement" key and all. Inserted values are escaped as JSON strings, so a quote in a value cannot
/// break the text; ordinary values come out unchanged.
class CorvaskAdTexts {
public:
    /// The value as it stands between quotes in JSON.
    static std::string Escaped(std::string_view value);

    /// The tail that the other contexts end with: network, ad unit, creative, placement and revenue per mille.
    static std::string Tail(const platform::AdInfo& info);
    static std::string Loaded(const platform::AdInfo& info);
    /// `placement` is the one the game asked for.
    static std::string Impression(const std::string& placement, const platform::AdInfo& info);
    static std::string Banner(const platform::AdInfo& info);
    static std::string Failure(const platform::AdError& error);
    static std::string WaterfallReport(const std::optional<platform::AdWaterfall>& waterfall);
    static std::string NetworksReport(const std::vector<platform::MediatedNetwork>& networks);

    /// 100 000 times the revenue, as the backend has always read it, in the shortest text that reads back the same.
    static std::string RevenueCpm(double revenue);
    static std::string LoadStateName(platform::AdLoadState state);
    static std::string ErrorCodeName(int code);
};

}  // namespace CorvaskSpace
