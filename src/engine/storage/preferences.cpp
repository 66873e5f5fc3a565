/*
 * Keeps typed values by key in memory and mirrors them to one JSON file. Every public call goes
 * through State, which loads the file on first use and notes whether it was absent, loaded or
 * unreadable. Changes go through WriteChange, which rewrites the whole file; after a failure the
 * unsaved flag stays set, so a later change or Save writes everything again. An unreadable file is
 * moved aside before the first write, and nothing is written if that move fails.
 */
#include "engine/storage/preferences.h"

#include <charconv>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Value = std::variant<int, float, std::string>;

// Each value is a record of its type and the value: {"SessionNumber": {"int": 3}, "volume": {"float": 0.5}}.
constexpr std::string_view TypeNames[] = {"int", "float", "text"};

struct PreferenceState {
    bool loaded = false;
    // Describes the first read only: later writes leave it alone, and KeepUnreadableFile relies on
    // that.
    Preferences::FileState found = Preferences::FileState::Fresh;
    std::string loadError;
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
    bool unreadableKept = false;  ///< The unreadable file has been moved out of the way.
    std::string lastSaveError;
};

std::filesystem::path FilePath() {
    return Files::InDataFolder(Preferences::FileName);
}

/// A float goes into JSON as the double nearest to its shortest text, so that 0.1 is written as 0.1.
Json FloatToJson(float value) {
    // JSON has no numbers for these three, so they are stored as texts that FloatFromJson knows.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    // Widening 0.1f directly would give 0.10000000149011612. Its shortest text is "0.1", and
    // reading that back as a double gives a number that JSON prints as 0.1.
    const auto end = std::to_chars(text, std::end(text), value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
}

std::optional<float> FloatFromJson(const Json& json) {
    // Whole numbers are accepted too, so a hand-written {"float": 1} reads as 1.0.
    if (json.is_number()) {
        // Half a step beyond the largest float, where rounding would give infinity. A number below it rounds to a
        // float, and the largest one is written as 3.4028235e+38, which is above it as a double.
        constexpr double overflow = 0x1.ffffffp127;
        const double value = json.get<double>();
        // The comparison is negated so that a NaN would be refused as well. A value such as 3.5e38
        // is refused rather than turned into infinity.
        if (!(std::abs(value) < overflow)) return std::nullopt;
        return static_cast<float>(value);
    }
    if (json == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<float>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<Value> ValueFromJson(const Json& json) {
    if (!json.is_object() || json.size() != 1) return std::nullopt;
    const std::string& type = json.begin().key();
    const Json& value = json.begin().value();
    if (type == "int" && value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
        value.get<int64_t>() <= INT32_MAX) {
        return value.get<int>();
    }
    if (type == "float") {
        if (const std::optional<float> number = FloatFromJson(value)) return *number;
    }
    if (type == "text" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

/// Reads the file's values, or says why it cannot.
std::string Parse(const std::string& bytes, std::map<std::string, Value, std::less<>>& values) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const Json json = Json::parse(bytes, nullptr, false);
    if (json.is_discarded()) return "it is not JSON";
    if (!json.is_object()) return "it is not a record of values";
    for (const auto& [key, entry] : json.items()) {
        const std::optional<Value> value = ValueFromJson(entry);
        // One bad entry refuses the whole file. Entries before it are already in the map, so the
        // caller must clear it.
        if (!value) return fmt::format("\"{}\" is not a typed value such as {{\"int\": 1}}", key);
        values.emplace(key, *value);
    }
    return {};
}

void Load(PreferenceState& state) {
    // Set before reading, so a file that fails to load is not read again at every call.
    state.loaded = true;
    const FileContents contents = Files::Read(FilePath());
    if (contents.status == FileContents::Status::Absent) return;
    // Holds until the parse succeeds, so both a failed read and bad contents end up as unreadable.
    state.found = Preferences::FileState::Unreadable;
    state.loadError = contents.error;
    if (contents.IsRead()) {
        const std::string problem = Parse(contents.bytes, state.values);
        if (problem.empty()) {
            state.found = Preferences::FileState::Loaded;
            return;
        }
        state.values.clear();
        state.loadError = fmt::format("Cannot read the preferences in {}: {}", FilePath().string(), problem);
    }
    Log::Error("{}", state.loadError);
}

PreferenceState& State() {
    PreferenceState& state = LaunchState<PreferenceState>();
    if (!state.loaded) Load(state);
    return state;
}

std::string ToJsonText(const std::map<std::string, Value, std::less<>>& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        // The variant's index picks the type name, so TypeNames must keep the order of Value's
        // alternatives.
        Json& entry = json[key][TypeNames[value.index()]];
        if (const int* number = std::get_if<int>(&value)) entry = *number;
        if (const float* number = std::get_if<float>(&value)) entry = FloatToJson(*number);
        if (const std::string* text = std::get_if<std::string>(&value)) entry = *text;
    }
    // Text that is not valid UTF-8 gets replacement characters in the file, where the default
    // handler would throw. The value in memory keeps its bytes.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Result KeepUnreadableFile(PreferenceState& state) {
    if (state.found != Preferences::FileState::Unreadable || state.unreadableKept) return {};
    const std::filesystem::path path = FilePath();
    if (Files::Exists(path)) {
        // A failed move ends the write, since going on would overwrite the only copy of the old
        // file.
        if (Result moved = Files::Move(path, path.string() + ".unreadable"); !moved) return moved;
    }
    state.unreadableKept = true;
    return {};
}

Result Write(PreferenceState& state) {
    if (!state.unsaved) return {};
    if (Result kept = KeepUnreadableFile(state); !kept) return kept;
    Result written = Files::Write(FilePath(), ToJsonText(state.values));
    // Cleared only on success, so that a later Write does not return early with the change still
    // missing from the file.
    if (written) state.unsaved = false;
    return written;
}

/// Writes a change at once. A failure is logged when it first happens, not again at every change.
void WriteChange(PreferenceState& state) {
    state.unsaved = true;
    const Result written = Write(state);
    if (!written && written.error != state.lastSaveError) Log::Error("Cannot save the preferences: {}", written.error);
    // A success stores an empty text here, so the same failure is logged again if it comes back
    // later.
    state.lastSaveError = written.error;
}

void Set(std::string_view key, Value value) {
    PreferenceState& state = State();
    const auto found = state.values.find(key);
    // Storing an equal value of the same type does not touch the file. An int 1 and a float 1
    // differ, so the type can change; a NaN never equals itself and is written each time.
    if (found != state.values.end() && found->second == value) return;
    if (found != state.values.end()) {
        found->second = std::move(value);
    } else {
        state.values.emplace(key, std::move(value));
    }
    WriteChange(state);
}

template <class T>
const T* Get(std::string_view key) {
    const PreferenceState& state = State();
    const auto found = state.values.find(key);
    // Gives null both for a missing key and for a value of another type. The pointer leads into
    // the map, so callers copy the value at once.
    return found == state.values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Get<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Get<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Get<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    // True for a value of any type, so GetInt can still return its fallback for a key that exists.
    return State().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    PreferenceState& state = State();
    const auto found = state.values.find(key);
    if (found == state.values.end()) return;
    state.values.erase(found);
    WriteChange(state);
}

void Preferences::DeleteAll() {
    PreferenceState& state = State();
    state.values.clear();
    // Writes even when the store was already empty, which leaves a file holding an empty object.
    WriteChange(state);
}

Result Preferences::Save() {
    PreferenceState& state = State();
    Result written = Write(state);
    // The caller gets the error and nothing is logged here; remembering it keeps the next change
    // from logging the same failure.
    state.lastSaveError = written.error;
    return written;
}

Preferences::FileState Preferences::Found() {
    return State().found;
}

const std::string& Preferences::LoadError() {
    return State().loadError;
}

}  // namespace engine
