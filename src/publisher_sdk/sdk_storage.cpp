/*
 * Keeps integer preferences in memory, backed by one JSON file in the data folder, and offers the
 * whole-file read and write beneath them. The first access of any kind loads the file through
 * `Loaded`; later ones use the map held in the launch state. Changes reach the disk only through
 * `Save`, which rewrites the whole file. The file functions throw on failure, while the preference
 * functions that call them catch and log.
 */
#include "publisher_sdk/sdk_storage.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace CorvaskSpace {

namespace {

struct Preferences {
    bool loaded = false;
    std::map<std::string, int> values;
};

std::filesystem::path PreferencesPath() {
    return engine::App().dataFolder / "sdk_preferences.json";
}

// The flag is set before the read, so a missing or unreadable file is tried once and not again on
// each lookup.
Preferences& Loaded() {
    Preferences& preferences = engine::LaunchState<Preferences>();
    if (preferences.loaded) return preferences;
    preferences.loaded = true;
    try {
        const std::optional<std::string> text = SdkStorage::ReadFile(PreferencesPath());
        if (!text) return preferences;
        const nlohmann::json stored = nlohmann::json::parse(*text);
        for (const auto& [key, value] : stored.items()) preferences.values[key] = value;
    } catch (const std::exception& error) {
        engine::Log::Error("The preferences could not be read: {}", error.what());
    }
    return preferences;
}

}  // namespace

// A missing file gives none, while one that exists but cannot be opened or read throws, so callers
// can tell the two apart.
std::optional<std::string> SdkStorage::ReadFile(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot open " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) throw std::runtime_error("Cannot read " + path.string());
    return text.str();
}

void SdkStorage::WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary lies beside the target, so the rename stays within one directory and swaps the
    // file in one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) throw std::runtime_error("Cannot write " + temporary.string());
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Synced before the rename, so that the final name does not come to stand for data that has
    // yet to reach the disk.
    const bool synced = fsync(file) == 0;
    close(file);
    // The rename runs only after a full write and a successful sync. On any failure the previous
    // file stays as it was.
    if (!written || !synced || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("Cannot write " + path.string());
    }
}

bool SdkStorage::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

int SdkStorage::GetInt(const std::string& key, int fallback) {
    const Preferences& preferences = Loaded();
    const auto found = preferences.values.find(key);
    return found == preferences.values.end() ? fallback : found->second;
}

void SdkStorage::SetInt(const std::string& key, int value) {
    Loaded().values[key] = value;
}

void SdkStorage::Save() {
    try {
        WriteFile(PreferencesPath(), nlohmann::json(Loaded().values).dump());
    } catch (const std::exception& error) {
        engine::Log::Error("The preferences could not be saved: {}", error.what());
    }
}

}  // namespace CorvaskSpace
