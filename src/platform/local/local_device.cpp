/*
 * Answers from the system itself: `uname` names the operating system, and environment variables
 * give the language. The identifier comes from memory, then from its file, then from a random draw
 * that is written back for the next launch.
 */
#include "platform/local/local_device.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace platform {

std::unique_ptr<DeviceInfo> DeviceInfo::MakeLocal() {
    return std::make_unique<LocalDevice>();
}

namespace {

std::string RandomIdentifier() {
    std::random_device source;
    std::string text;
    // Each draw is padded to eight hex digits, so the text has no spaces and `>>` in `UniqueId`
    // reads it back whole.
    for (int part = 0; part < 4; ++part) text += fmt::format("{:08x}", source());
    return text;
}

}  // namespace

std::string LocalDevice::UniqueId() {
    if (!uniqueId.empty()) return uniqueId;
    const std::filesystem::path& folder = engine::App().dataFolder;
    const std::filesystem::path path = folder / "device_id";
    // A missing or empty file leaves the text empty, which leads to a new identifier below.
    if (!folder.empty()) std::ifstream(path) >> uniqueId;
    if (uniqueId.empty()) {
        uniqueId = RandomIdentifier();
        // Without the file the next launch makes another identifier, as a reinstallation would.
        if (!folder.empty()) {
            const engine::Result written = engine::Files::Write(path, uniqueId + "\n");
            if (!written) engine::Log::Warning("The device identifier is not kept: {}", written.error);
        }
    }
    return uniqueId;
}

std::string LocalDevice::OperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Unknown";
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string LocalDevice::LanguageCode() {
    // In the POSIX order of precedence; a variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageOfLocale(value);
    }
    return {};
}

std::string LocalDevice::LanguageOfLocale(const std::string& locale) {
    // Cuts off the encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW" and ends as "zh-Hant",
    // while a bare "zh" has no region and ends as "zh-Hans".
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const size_t underscore = name.find('_');
    std::string language = name.substr(0, underscore);
    if (language != "zh") return language;
    const std::string region = underscore == std::string::npos ? "" : name.substr(underscore + 1);
    return region == "TW" || region == "HK" || region == "MO" ? "zh-Hant" : "zh-Hans";
}

}  // namespace platform
