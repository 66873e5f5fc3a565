#pragma once

#include <memory>
#include <string>

namespace platform {

/// Facts about the device that analytics carry.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    virtual std::string Model() = 0;
    /// Stays the same across launches of one installation.
    virtual std::string UniqueId() = 0;
    virtual std::string OperatingSystem() = 0;
    /// The language the user chose for the system, as a code such as "en", "pt" or "zh-Hans"; empty when unknown.
    virtual std::string LanguageCode() = 0;

    /// Reads the environment's locale, and keeps a random identifier of its own in the data folder.
    static std::unique_ptr<DeviceInfo> MakeLocal();
};

}  // namespace platform
