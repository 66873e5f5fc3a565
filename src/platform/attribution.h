#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// How the attribution service is started.
struct AttributionSettings {
    std::string appToken;
    bool production = true;
    bool costData = false;  ///< Whether the attribution carries what the install cost.
    bool sendInBackground = false;
    std::string externalDeviceId;
};

/// Where an install came from, as the attribution service knows it.
struct InstallAttribution {
    std::string adid;  ///< The service's identifier of the device.
    std::optional<std::string> network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    /// The install referrer of a social network, as JSON text, or empty.
    std::string socialInstallReferrer;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string placement;
};

/// The service that tells where installs came from and counts events and revenue for them.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// A parameter that the service attaches to its own launch reports.
    virtual void AddLaunchParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const AttributionSettings& settings) = 0;
    /// Empty until the service knows it.
    virtual std::string DeviceId() = 0;
    /// None until the service knows it.
    virtual std::optional<InstallAttribution> CurrentAttribution() = 0;
    virtual void TrackEvent(const std::string& token,
                            const std::vector<std::pair<std::string, std::string>>& partnerParameters) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

    /// Keeps what it is told, and reports an organic install.
    static std::unique_ptr<Attribution> MakeLocal();
};

}  // namespace platform
