#pragma once

#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace engine {

/// Counters, flags and small settings by key: whole numbers, floats and texts, kept in one file of the data folder.
///
/// Each change is written to the file at once, so a value is durable before the call returns; a write that fails is
/// logged, kept in memory and tried again at the next change or `Save`. A new launch reads the file again.
///
/// A file that exists but cannot be read does not pass for a fresh installation: `Found` tells the two apart, the
/// store starts empty, and the first write keeps the old file beside the new one, as `preferences.json.unreadable`.
class Preferences {
public:
    enum class FileState {
        Fresh,  ///< There was no file: nothing has been stored yet.
        Loaded,
        Unreadable,  ///< There was a file, but it could not be read or was not a preference file: see `LoadError`.
    };

    static constexpr std::string_view FileName = "preferences.json";

    /// The value under the key, or the fallback when there is none or it has another type.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes changes that have not reached the file yet.
    static Result Save();

    /// What this launch found when it first read the file.
    static FileState Found();
    static const std::string& LoadError();
};

}  // namespace engine
