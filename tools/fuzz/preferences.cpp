// The preference file, read by a launch on a data folder that holds it. A file that loads must load the same after
// the store has written it back, value for value, and a file that does not must say why.

#include "engine/storage/preferences.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_launch.h"

namespace {

using engine::Preferences;

/// What the store holds under a key, as all three types.
struct Held {
    bool present = false;
    int number = 0;
    std::uint32_t floatBits = 0;
    std::string text;

    bool operator==(const Held&) const = default;
};

Held HeldUnder(const std::string& key) {
    Held held{.present = Preferences::HasKey(key)};
    // Two fallbacks tell a stored value from a missing one, and keep the comparison exact.
    held.number = Preferences::GetInt(key, 7);
    const float number = Preferences::GetFloat(key, 0.5f);
    std::memcpy(&held.floatBits, &number, sizeof number);
    if (std::isnan(number)) held.floatBits = 0x7fc00000;
    held.text = Preferences::GetString(key, "fallback");
    return held;
}

/// The keys of the file, found by a reader of its own.
std::vector<std::string> KeysOf(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> keys;
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) keys.push_back(key);
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = InputText(data, size);
    FuzzLaunch launch;
    FuzzLaunch::WriteFile(Preferences::FileName, text);
    launch.Start();
    if (Preferences::Found() != Preferences::FileState::Loaded) {
        Require(Preferences::Found() == Preferences::FileState::Unreadable, "a file that is there is not fresh");
        Require(!Preferences::LoadError().empty(), "an unreadable file says why");
        return 0;
    }
    const std::vector<std::string> keys = KeysOf(text);
    std::vector<Held> first;
    for (const std::string& key : keys) first.push_back(HeldUnder(key));

    // A change rewrites the whole file.
    const std::string written = "written by the fuzz target";
    Preferences::SetInt(written, Preferences::GetInt(written) == 1 ? 2 : 1);
    launch.Start();
    Require(Preferences::Found() == Preferences::FileState::Loaded, "a file the store wrote loads again");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != written) Require(HeldUnder(keys[i]) == first[i], "each value reads back as it was");
    }
    return 0;
}
