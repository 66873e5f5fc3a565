#pragma once

// Reading the SDK's JSON records, for the SDK's own source files. A value of the wrong type is logged as an error and
// skipped, so that the rest of the record still reads; a missing or null value leaves the field as it was.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/math.h"

struct RemoteGameConfig;

namespace CorvaskSpace {

using Json = nlohmann::ordered_json;

struct CorvaskGameSettings;
struct CorvaskGameInternals;
struct CorvaskAdsTimingConfig;
struct CountryTier;
struct AdsConfiguration;
struct CorvaskAdsConfig;
struct CorvaskAdsInternals;
struct CorvaskAdsPlacments;
struct LocalizationData;

/// A value of the wrong type.
class JsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The top-level object, or none when the text is not valid JSON or holds something other than an object.
inline std::optional<Json> ParseJsonObject(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

void ReadValue(const Json& from, RemoteGameConfig& to);
void ReadValue(const Json& from, CorvaskGameSettings& to);
void ReadValue(const Json& from, CorvaskGameInternals& to);
void ReadValue(const Json& from, CorvaskAdsTimingConfig& to);
void ReadValue(const Json& from, CountryTier& to);
void ReadValue(const Json& from, AdsConfiguration& to);
void ReadValue(const Json& from, CorvaskAdsConfig& to);
void ReadValue(const Json& from, CorvaskAdsInternals& to);
void ReadValue(const Json& from, CorvaskAdsPlacments& to);
void ReadValue(const Json& from, LocalizationData& to);

inline void ReadValue(const Json& from, bool& to) {
    if (!from.is_boolean()) throw JsonTypeError("expected true or false");
    to = from.get<bool>();
}

inline void ReadValue(const Json& from, int& to) {
    if (!from.is_number()) throw JsonTypeError("expected a number");
    to = from.is_number_float() ? engine::ToInt(from.get<double>()) : engine::ToInt(from.get<int64_t>());
}

inline void ReadValue(const Json& from, float& to) {
    if (!from.is_number()) throw JsonTypeError("expected a number");
    to = from.get<float>();
}

inline void ReadValue(const Json& from, double& to) {
    if (!from.is_number()) throw JsonTypeError("expected a number");
    to = from.get<double>();
}

inline void ReadValue(const Json& from, std::string& to) {
    if (!from.is_string()) throw JsonTypeError("expected a text");
    to = from.get<std::string>();
}

template <class T>
void ReadValue(const Json& from, std::optional<T>& to);

/// A list; null entries and entries of the wrong type are skipped.
template <class T>
void ReadValue(const Json& from, std::vector<T>& to) {
    if (!from.is_array()) throw JsonTypeError("expected a list");
    to.clear();
    for (const Json& item : from) {
        if (item.is_null()) continue;
        try {
            T value{};
            ReadValue(item, value);
            to.push_back(std::move(value));
        } catch (const JsonTypeError& error) {
            engine::Log::Error("A list entry was skipped: {}", error.what());
        }
    }
}

/// An object read as its members in order.
template <class T>
void ReadValue(const Json& from, std::vector<std::pair<std::string, T>>& to) {
    if (!from.is_object()) throw JsonTypeError("expected an object");
    to.clear();
    for (const auto& [key, item] : from.items()) {
        if (item.is_null()) continue;
        try {
            T value{};
            ReadValue(item, value);
            to.emplace_back(key, std::move(value));
        } catch (const JsonTypeError& error) {
            engine::Log::Error("{}: {}", key, error.what());
        }
    }
}

template <class T>
void ReadValue(const Json& from, std::optional<T>& to) {
    if (from.is_null()) {
        to.reset();
        return;
    }
    T value{};
    ReadValue(from, value);
    to = std::move(value);
}

/// Reads one member into its field; a member that is absent or null leaves the field alone, unless the field can
/// hold no value.
template <class T>
void ReadField(const Json& object, const char* key, T& field) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (found->is_null()) {
        if constexpr (requires { field.reset(); }) field.reset();
        return;
    }
    try {
        ReadValue(*found, field);
    } catch (const JsonTypeError& error) {
        engine::Log::Error("{}: {}", key, error.what());
    }
}

/// Throws unless the value is an object.
inline const Json& RequireObject(const Json& from) {
    if (!from.is_object()) throw JsonTypeError("expected an object");
    return from;
}

}  // namespace CorvaskSpace
