/*
 * Fakes install attribution inside the process: the constructor makes up a device identifier and
 * an organic result, and `Start` begins the real-time clock that decides when they may be read.
 * Until their delays have passed, `DeviceId` answers with an empty string and `CurrentAttribution`
 * with nothing. The remaining calls only append to public lists.
 */
#include "platform/local/organic_attribution.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace platform {

std::unique_ptr<Attribution> Attribution::MakeLocal() {
    return std::make_unique<OrganicAttribution>();
}

OrganicAttribution::OrganicAttribution() {
    std::random_device source;
    // Four 32-bit draws, each padded to 8 hex digits, always give 32 characters: a draw of 31
    // becomes "0000001f".
    deviceId = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
    // Copied once, so a later change to `deviceId` does not reach `adid`.
    attribution.adid = deviceId;
    attribution.network = "Organic";
    attribution.trackerName = "Organic";
    attribution.trackerToken = "organic";
}

void OrganicAttribution::AddLaunchParameter(const std::string& key, const std::string& value) {
    launchParameters.emplace_back(key, value);
}

void OrganicAttribution::Start(const AttributionSettings& settings) {
    started = settings;
    startTime = engine::Clock::RealTime();
}

bool OrganicAttribution::HasBeenRunningFor(float seconds) const {
    // Without the `started` check, a `startTime` still at 0 would count as a start long ago. With
    // a start at 10 and a delay of 2, the answer turns true at 12.
    return started && engine::Clock::RealTime() - startTime >= seconds;
}

std::string OrganicAttribution::DeviceId() {
    return HasBeenRunningFor(deviceIdDelay) ? deviceId : "";
}

std::optional<InstallAttribution> OrganicAttribution::CurrentAttribution() {
    if (!HasBeenRunningFor(attributionDelay)) return std::nullopt;
    return attribution;
}

void OrganicAttribution::TrackEvent(const std::string& token,
                                    const std::vector<std::pair<std::string, std::string>>& partnerParameters) {
    events.push_back({token, partnerParameters});
}

}  // namespace platform
