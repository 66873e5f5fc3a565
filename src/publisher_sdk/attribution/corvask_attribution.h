#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/attribution.h"

namespace CorvaskSpace {

/// The context of "conversion_data": the attribution as the service gave it, and the check that found it.
struct AttributionRawData {
    std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType;
    double costAmount = 0;
    std::string costCurrency;
    std::string fbInstallReferrer;
    int tryCount = 0;

    std::string ToJson() const;
};

/// A social network's install referrer.
struct FbInstallReferrerData {
    std::string fb_install_referrer_publisher_platform;
    std::string fb_install_referrer_campaign_group_name;
    std::string fb_install_referrer_adgroup_name;

    /// None when the text is not such a record.
    static std::optional<FbInstallReferrerData> Read(const std::string& text);
};

/// Starts the attribution service and feeds what it learns into the SDK: its device identifier, and where the
/// install came from, which every later event carries and the settings file keeps.
class CorvaskAttribution final : public engine::Component {
public:
    struct State {
        engine::Ref<CorvaskAttribution> trackerInstance;
    };

    static State& Statics();
    static platform::Attribution& Service();

    static void Init();
    static engine::Routine SendTrackerRoutine(engine::Ref<CorvaskAttribution> instance);
    /// Asks for the service's device identifier every 500 ms until it has one.
    static engine::Routine GetTrackerAdidAsync();
    /// Checks for the attribution 5, 10, 20, 35, 55, 80 and 110 s after it starts, then every 30 s, until there is one.
    static engine::Routine TryToGettAttribution();
    static void SendAttributionToCorvask(const platform::InstallAttribution& attribution, int tryCount);
};

}  // namespace CorvaskSpace
