#pragma once

#include <string>

#include "platform/device_info.h"

namespace platform {

/// The facts of a desktop machine: the locale of the environment, and an identifier of its own, made at random once
/// and kept in "device_id" in the data folder.
class LocalDevice final : public DeviceInfo {
public:
    std::string Model() override { return "Desktop"; }
    std::string UniqueId() override;
    std::string OperatingSystem() override;
    std::string LanguageCode() override;

    /// Turns a POSIX locale name such as "pt_BR.UTF-8" into a language code such as "pt"; Chinese keeps its script.
    static std::string LanguageOfLocale(const std::string& locale);

private:
    std::string uniqueId;
};

}  // namespace platform
