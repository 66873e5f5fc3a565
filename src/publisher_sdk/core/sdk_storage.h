#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CorvaskSpace {

/// The SDK's files and preferences in the data folder.
class SdkStorage {
public:
    /// None when the file does not exist; throws when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    /// Writes a temporary file, syncs it and renames it over the old one. Throws when that fails.
    static void WriteFile(const std::filesystem::path& path, const std::string& text);

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    /// Writes the preferences to the data folder.
    static void Save();
};

}  // namespace CorvaskSpace
