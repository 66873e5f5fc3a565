#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/attribution.h"

namespace platform {

/// Attribution without a service: it keeps what it is told, and reports an organic install. Tests steer when its
/// answers become known.
class OrganicAttribution final : public Attribution {
public:
    struct TrackedEvent {
        std::string token;
        std::vector<std::pair<std::string, std::string>> partnerParameters;
    };

    OrganicAttribution();

    void AddLaunchParameter(const std::string& key, const std::string& value) override;
    void Start(const AttributionSettings& settings) override;
    std::string DeviceId() override;
    std::optional<InstallAttribution> CurrentAttribution() override;
    void TrackEvent(const std::string& token,
                    const std::vector<std::pair<std::string, std::string>>& partnerParameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }

    // How it answers: real seconds after the start.
    float deviceIdDelay = 0;
    float attributionDelay = 0;
    std::string deviceId;
    InstallAttribution attribution;

    // What it was told.
    std::vector<std::pair<std::string, std::string>> launchParameters;
    std::optional<AttributionSettings> started;
    std::vector<TrackedEvent> events;
    std::vector<AdRevenue> revenues;

private:
    bool HasBeenRunningFor(float seconds) const;

    double startTime = 0;
};

}  // namespace platform
