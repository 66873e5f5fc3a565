#pragma once

#include <optional>
#include <string>

namespace CorvaskSpace {

/// What the SDK keeps across launches, as one JSON object whose keys are the field names, in this order.
struct CorvaskSavedSettings {
    std::string deviceId;  ///< Set once, on the first launch.
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    float offlineTime = 0;  ///< Seconds without the backend, not yet reported.
    int level = 0;          ///< The level last started.
    int stage = 0;          ///< The stage last started.
    bool trackingPopupShown = false;
    bool registeredSKAD = false;
    bool noads = false;

    std::string ToJson() const;
    /// None for JSON null; throws for a text that is not such a record.
    static std::optional<CorvaskSavedSettings> FromJson(const std::string& text);
};

}  // namespace CorvaskSpace
