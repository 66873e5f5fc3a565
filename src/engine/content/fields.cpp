/*
 * Moves field values from JSON into objects, from one instance to another, and back out to JSON. A
 * `FieldList` holds each field's address beside functions made for its type: `Read` gathers the
 * layers of content and then calls the readers, `CopyFrom` calls the copiers and `Write` the
 * writers. Those functions end in the `ReadValue` and `WriteValue` overloads for single types,
 * from which the header's templates build up lists, maps and records. Wrong content throws by way
 * of `ContentValue::Fail`.
 */
#include "engine/content/fields.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Looks only at a bare number. Lists, texts and nulls pass unchecked, but the single number that
// stands for every axis of a vector is held to the limits.
void CheckLimits(const ContentValue& value, Limits limits) {
    if (!value.IsNumber()) return;
    if (value.AsFloat() < limits.min) value.Fail(fmt::format("must be at least {}", limits.min));
    if (value.AsFloat() > limits.max) value.Fail(fmt::format("must be at most {}", limits.max));
}

template <glm::length_t N>
void ReadVector(const ContentValue& from, glm::vec<N, float>& to) {
    if (from.IsNumber()) {
        to = glm::vec<N, float>(from.AsFloat());
        return;
    }
    const std::vector<ContentValue> items = from.Items();
    // The count must match before the loop, which indexes `items` up to N.
    if (items.size() != N) from.Fail(fmt::format("expected {} numbers", N));
    for (int i = 0; i < N; ++i) to[i] = items[i].AsFloat();
}

Color ReadHexColor(const ContentValue& from) {
    const std::string& text = from.AsText();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // Parsing stops at the first character that is not a hex digit, so "#ff80g0" ends short of
    // `end` and fails. The length check allows at most eight digits, which just fit the 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        from.Fail("expected a colour such as \"#ff8040\"");
    }
    // Six digits are moved up to make room for a full alpha: "#ff8040" becomes 0xff8040ff, which
    // splits into 255, 128, 64 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color::FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

}  // namespace

void FieldList::Read(std::span<const ContentValue> layers, std::initializer_list<std::string_view> skipped) const {
    // Only the last word on a plain value counts, so a variant can replace a reference that no longer resolves.
    // Records and maps take every layer in turn.
    std::vector<std::vector<ContentValue>> given(fields.size());
    for (const ContentValue& layer : layers) {
        for (const ContentValue& member : layer.Members()) {
            if (std::ranges::count(skipped, member.Key()) > 0) continue;
            const auto field = std::ranges::find(fields, member.Key(), &Field::name);
            if (field == fields.end() && layer.IsPlain()) continue;
            if (field == fields.end()) {
                std::vector<std::string_view> names;
                names.reserve(fields.size());
                for (const Field& known : fields) names.push_back(known.name);
                member.Fail(fmt::format("unknown field; the fields are: {}", fmt::join(names, ", ")));
            }
            std::vector<ContentValue>& values = given[field - fields.begin()];
            // Lists and nulls count as plain values here. If three layers give {"a": 1}, {"b": 2}
            // and null, only the null is read; without the null, both records are read in turn.
            if (!member.IsRecord()) values.clear();
            values.push_back(member);
        }
    }
    // Reading starts once every layer is gathered, so an unknown field fails before anything is
    // changed. Fields are read in the order they are listed, not the order in the file, and a
    // required one may come from any layer.
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        if (field.required && (given[i].empty() || given[i].back().IsNull())) {
            // The last layer is named in the error, so a list with required fields needs at least
            // one layer.
            layers.back().Fail(fmt::format("\"{}\" is required", field.name));
        }
        for (const ContentValue& value : given[i]) {
            CheckLimits(value, field.limits);
            field.read(value, field.address);
        }
    }
}

void FieldList::CopyFrom(const FieldList& source, const CopyMap& copies) const {
    // Fields are paired by index, so both lists must name the same fields in the same order. A
    // list may also be its own source: the copier then skips the assignment and only redirects
    // references.
    for (size_t i = 0; i < fields.size(); ++i) fields[i].copy(source.fields[i].address, fields[i].address, copies);
}

void FieldList::Write(nlohmann::ordered_json& record) const {
    record = nlohmann::ordered_json::object();
    for (const Field& field : fields) {
        // Fields listed before this one are already in `record` when this throws.
        if (!field.write) throw std::logic_error(fmt::format("The field \"{}\" cannot be written", field.name));
        field.write(field.address, record[std::string(field.name)]);
    }
}

void ReadValue(const ContentValue& from, bool& to) {
    to = from.AsBool();
}

void ReadValue(const ContentValue& from, int& to) {
    to = from.AsInt();
}

void ReadValue(const ContentValue& from, float& to) {
    to = from.AsFloat();
}

void ReadValue(const ContentValue& from, double& to) {
    to = from.AsDouble();
}

void ReadValue(const ContentValue& from, std::string& to) {
    to = from.AsText();
}

void ReadValue(const ContentValue& from, Vec2& to) {
    ReadVector(from, to);
}

void ReadValue(const ContentValue& from, Vec3& to) {
    ReadVector(from, to);
}

void ReadValue(const ContentValue& from, Vec4& to) {
    ReadVector(from, to);
}

void ReadValue(const ContentValue& from, Quat& to) {
    Vec3 degrees;
    ReadVector(from, degrees);
    to = FromEuler(degrees);
}

void ReadValue(const ContentValue& from, Color& to) {
    if (from.IsText()) {
        to = ReadHexColor(from);
        return;
    }
    std::vector<float> channels;
    // This reader accepts only a list, so unlike a vector, a colour cannot be given as one number.
    ReadValue(from, channels);
    if (channels.size() != 3 && channels.size() != 4) from.Fail("expected three or four numbers");
    to = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

void ReadValue(const ContentValue& from, Curve& to) {
    if (from.IsNumber()) {
        to = Curve::Constant(from.AsFloat());
        return;
    }
    std::vector<Curve::Key> keys;
    bool previousIsStraight = false;
    for (const ContentValue& item : from.Items()) {
        std::vector<float> numbers;
        ReadValue(item, numbers);
        if (numbers.size() != 2 && numbers.size() != 3) item.Fail("expected [time, value] or [time, value, slope]");
        const bool straight = numbers.size() == 2;
        Curve::Key key{numbers[0], numbers[1]};
        if (!straight) key.inSlope = key.outSlope = numbers[2];
        if (!keys.empty()) {
            Curve::Key& previous = keys.back();
            // Times must strictly increase, which also keeps the division below from dividing by
            // zero.
            if (key.time <= previous.time) item.Fail("keys must be in order of time");
            const float slope = (key.value - previous.value) / (key.time - previous.time);
            // A straight key learns its outgoing slope only when the next key arrives. For [0, 0],
            // [2, 4], [3, 4], the first key leaves with slope 2, the second arrives with 2 and
            // leaves with 0. A key with a slope of its own keeps it on both sides.
            if (previousIsStraight) previous.outSlope = slope;
            if (straight) key.inSlope = slope;
        }
        keys.push_back(key);
        previousIsStraight = straight;
    }
    to = Curve(std::move(keys));
}

void WriteValue(bool from, nlohmann::ordered_json& to) {
    to = from;
}

void WriteValue(int from, nlohmann::ordered_json& to) {
    to = from;
}

void WriteValue(float from, nlohmann::ordered_json& to) {
    if (!std::isfinite(from)) {
        to = nullptr;
        return;
    }
    char text[32];
    // Widening 0.1f directly would give about 0.10000000149; its shortest text, "0.1", parses back
    // to the plain 0.1. The text has no terminating zero, so `end` marks where it stops.
    const auto end = std::to_chars(text, std::end(text), from).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    to = widened;
}

void WriteValue(double from, nlohmann::ordered_json& to) {
    to = std::isfinite(from) ? nlohmann::ordered_json(from) : nlohmann::ordered_json();
}

void WriteValue(const std::string& from, nlohmann::ordered_json& to) {
    to = from;
}

namespace {

template <class Vector>
void WriteNumbers(const Vector& from, nlohmann::ordered_json& to) {
    to = nlohmann::ordered_json::array();
    // Each new item starts as null and is filled in place; a component that is not finite stays
    // null.
    for (int i = 0; i < from.length(); ++i) WriteValue(from[i], to.emplace_back());
}

}  // namespace

void WriteValue(const Vec2& from, nlohmann::ordered_json& to) {
    WriteNumbers(from, to);
}

void WriteValue(const Vec3& from, nlohmann::ordered_json& to) {
    WriteNumbers(from, to);
}

void WriteValue(const Vec4& from, nlohmann::ordered_json& to) {
    WriteNumbers(from, to);
}

void WriteValue(const Color& from, nlohmann::ordered_json& to) {
    WriteNumbers(from.ToVec4(), to);
}

void detail::MakeList(nlohmann::ordered_json& json) {
    json = nlohmann::ordered_json::array();
}

void detail::MakeRecord(nlohmann::ordered_json& json) {
    json = nlohmann::ordered_json::object();
}

void detail::MakeNull(nlohmann::ordered_json& json) {
    json = nullptr;
}

// The item is null until the caller writes it. Its reference lasts only until the next append,
// which may move the items.
nlohmann::ordered_json& detail::AppendItem(nlohmann::ordered_json& list) {
    return list.emplace_back();
}

// Adds a null member if the name is new. An ordered record keeps its members in a vector, so
// adding one can invalidate references to the others.
nlohmann::ordered_json& detail::MemberOf(nlohmann::ordered_json& record, std::string_view name) {
    return record[std::string(name)];
}

}  // namespace engine
