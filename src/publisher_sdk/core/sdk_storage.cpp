/*
 * Passes the SDK's file and preference access on to the engine's storage, turning failed file
 * operations into exceptions. A preference change takes two calls, SetInt for the value and Save
 * for the write, as in AnalyticsHelper::IncrementLevel.
 */
#include "publisher_sdk/core/sdk_storage.h"

#include <stdexcept>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace CorvaskSpace {

std::optional<std::string> SdkStorage::ReadFile(const std::filesystem::path& path) {
    engine::FileContents contents = engine::Files::Read(path);
    // Absent and unreadable are kept apart: the first returns none, the second leaves the switch
    // and throws, so a caller does not take a file it could not read for one that was never
    // written.
    switch (contents.status) {
        case engine::FileContents::Status::Read: return std::move(contents.bytes);
        case engine::FileContents::Status::Absent: return std::nullopt;
        case engine::FileContents::Status::Unreadable: break;
    }
    throw std::runtime_error(contents.error);
}

void SdkStorage::WriteFile(const std::filesystem::path& path, const std::string& text) {
    const engine::Result written = engine::Files::Write(path, text);
    // A caller that must carry on after a failed write catches this, as
    // CorvaskOfflineManager::SaveOfflineTime does.
    if (!written) throw std::runtime_error(written.error);
}

bool SdkStorage::HasKey(const std::string& key) {
    return engine::Preferences::HasKey(key);
}

int SdkStorage::GetInt(const std::string& key, int fallback) {
    return engine::Preferences::GetInt(key, fallback);
}

void SdkStorage::SetInt(const std::string& key, int value) {
    engine::Preferences::SetInt(key, value);
}

void SdkStorage::Save() {
    // The store logs a write that fails, and tries it again at the next change.
    [[maybe_unused]] const engine::Result saved = engine::Preferences::Save();
}

}  // namespace CorvaskSpace
