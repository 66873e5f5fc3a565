#pragma once

#include <memory>

#include "platform/device_info.h"

namespace desktop {

/// The desktop's facts: the language the user prefers as the system reports it, and otherwise those of the local
/// stand-in, whose identifier is kept in the data folder.
class SystemLocale final : public platform::DeviceInfo {
public:
    SystemLocale();

    std::string Model() override { return local->Model(); }
    std::string UniqueId() override { return local->UniqueId(); }
    std::string OperatingSystem() override { return local->OperatingSystem(); }
    std::string LanguageCode() override;

private:
    std::unique_ptr<platform::DeviceInfo> local;
};

}  // namespace desktop
