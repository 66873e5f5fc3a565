/*
 * Reads JSON nodes with type checks and reports a mismatch together with where it stands. The
 * readings test the node's kind and end in `Fail`, which throws; `Items`, `Members` and `Member`
 * step down through `Child`, which extends the path. A value points at its JSON node instead of
 * copying it, so the document must outlive each value taken from it.
 */
#include "engine/content/content_value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

ContentValue ContentValue::OfRecord(const nlohmann::ordered_json& json) {
    // The empty file name makes `Fail` leave the file out of its message.
    ContentValue value(json, {});
    value.plain = true;
    return value;
}

bool ContentValue::IsNull() const {
    return json->is_null();
}

bool ContentValue::IsNumber() const {
    return json->is_number();
}

bool ContentValue::IsText() const {
    return json->is_string();
}

bool ContentValue::IsList() const {
    return json->is_array();
}

bool ContentValue::IsRecord() const {
    return json->is_object();
}

bool ContentValue::AsBool() const {
    if (!json->is_boolean()) Fail("expected true or false");
    return json->get<bool>();
}

int ContentValue::AsInt() const {
    // The size is compared as a double, so an integer too wide for an int is refused before
    // `get<int>` could narrow it. The range is symmetric: -2147483647 passes and -2147483648
    // fails. A number written as 2.0 is stored as floating point and fails too.
    if (!json->is_number_integer() || std::abs(json->get<double>()) > INT32_MAX) Fail("expected a whole number");
    return json->get<int>();
}

float ContentValue::AsFloat() const {
    if (!IsNumber() || std::abs(json->get<double>()) > std::numeric_limits<float>::max()) Fail("expected a number");
    return json->get<float>();
}

double ContentValue::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return json->get<double>();
}

const std::string& ContentValue::AsText() const {
    if (!IsText()) Fail("expected a text");
    return json->get_ref<const std::string&>();
}

int ContentValue::AsChoice(std::span<const std::string_view> choices) const {
    const auto found = std::ranges::find(choices, AsText());
    // An empty choice holds an index that no text can select: among "a", an empty one and "c", the
    // text "c" gives 2. Such gaps are also dropped from the list in the error message.
    if (found != choices.end() && !found->empty()) return static_cast<int>(found - choices.begin());
    std::vector<std::string_view> named(choices.begin(), choices.end());
    std::erase(named, "");
    Fail(fmt::format("\"{}\" is not one of: {}", AsText(), fmt::join(named, ", ")));
}

int ContentValue::AsChoice(std::span<const std::string> choices) const {
    return AsChoice(std::vector<std::string_view>(choices.begin(), choices.end()));
}

std::vector<ContentValue> ContentValue::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<ContentValue> items;
    // The size before the push is the item's index, so the first item gets the step "[0]".
    for (const auto& item : *json) items.push_back(Child(item, {}, fmt::format("[{}]", items.size())));
    return items;
}

std::vector<ContentValue> ContentValue::Members() const {
    if (!IsRecord()) Fail("expected a record in braces");
    std::vector<ContentValue> members;
    for (auto it = json->begin(); it != json->end(); ++it) members.push_back(Child(*it, it.key(), "." + it.key()));
    return members;
}

std::optional<ContentValue> ContentValue::Member(std::string_view name) const {
    if (!IsRecord()) Fail("expected a record in braces");
    const auto found = json->find(std::string(name));
    if (found == json->end()) return std::nullopt;
    return Child(*found, found.key(), "." + found.key());
}

ContentValue ContentValue::From(Object& object) const {
    ContentValue copy = *this;
    copy.origin = &object;
    return copy;
}

void ContentValue::Fail(std::string_view problem) const {
    if (file.empty()) throw ContentError(fmt::format("{}: {}", path, problem));
    throw ContentError(fmt::format("{}: {}: {}", file, path, problem));
}

ContentValue ContentValue::Child(const nlohmann::ordered_json& value, std::string_view name,
                                 const std::string& step) const {
    // Copying the parent hands down the file, the origin and the plain flag, so a whole subtree
    // keeps what `From` or `OfRecord` set at its top. Only the path grows, for example from "$" to
    // "$.keys" to "$.keys[2]".
    ContentValue child = *this;
    child.json = &value;
    child.key = name;
    child.path += step;
    return child;
}

}  // namespace engine
