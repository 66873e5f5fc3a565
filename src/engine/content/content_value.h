#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;

/// Bad content. The message names the file and the JSON path.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value of a content file that knows where it stands. Each reading throws `ContentError` on a wrong value.
class ContentValue {
public:
    ContentValue(const nlohmann::ordered_json& json, std::string_view file) : json(&json), file(file) {}

    /// A plain record from elsewhere, such as a file of the game's or an answer from a server: its enumerations are
    /// numbers, its unknown members are ignored, and its errors name only the JSON path.
    static ContentValue OfRecord(const nlohmann::ordered_json& json);
    bool IsPlain() const { return plain; }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    /// The index of the text among the choices.
    int AsChoice(std::span<const std::string_view> choices) const;
    int AsChoice(std::span<const std::string> choices) const;

    std::vector<ContentValue> Items() const;
    /// A record's members, in the order they were written.
    std::vector<ContentValue> Members() const;
    std::optional<ContentValue> Member(std::string_view name) const;
    /// The name that this value has in its record.
    std::string_view Key() const { return key; }

    /// The object from which references by name are looked up; null in an asset.
    Object* Origin() const { return origin; }
    ContentValue From(Object& object) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    ContentValue Child(const nlohmann::ordered_json& value, std::string_view name, const std::string& step) const;

    const nlohmann::ordered_json* json;
    std::string_view file;
    std::string path = "$";
    std::string_view key;
    Object* origin = nullptr;
    bool plain = false;
};

}  // namespace engine
