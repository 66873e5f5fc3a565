#pragma once

#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content_types.h"
#include "engine/content/content_value.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace engine {

/// The range that a number field must lie in, both ends included.
struct Limits {
    float min = std::numeric_limits<float>::lowest();
    float max = std::numeric_limits<float>::max();
};

inline Limits AtLeast(float min) {
    return {.min = min};
}

inline Limits Between(float min, float max) {
    return {min, max};
}

/// What each object and component of a copied tree became, by the key of its lifetime.
using CopyMap = std::unordered_map<uint64_t, Tracked*>;

/// The editable fields of one component, asset or record.
///
/// A field can be a bool, int, float, double, text, vector, rotation, colour, curve or scoped enumeration; a `Ref` to
/// an object, a component, a template or an asset; a record with its own `Fields`; a class with its own
/// `Read(const ContentValue&)`; or a `std::vector`, `std::optional` or text-keyed `std::map` of any of these.
/// The same list writes a record as JSON, for every kind of field but references, rotations, curves and classes
/// that read themselves.
class FieldList {
public:
    template <class T>
    void Required(std::string_view name, T& value, Limits limits = {}) {
        Add(name, value, limits, true);
    }

    /// Keeps its value when content leaves it out.
    template <class T>
    void Optional(std::string_view name, T& value, Limits limits = {}) {
        Add(name, value, limits, false);
    }

    template <class Owner>
    static FieldList Of(Owner& owner) {
        FieldList list;
        owner.Fields(list);
        return list;
    }

    /// Reads records of which each overrides those before it. Members named in `skipped` are the caller's to read.
    void Read(std::span<const ContentValue> layers, std::initializer_list<std::string_view> skipped = {}) const;
    /// Copies from the list of another instance of the same class.
    void CopyFrom(const FieldList& source, const CopyMap& copies) const;
    /// Makes `record` a JSON record of every field, in the order they are listed. Throws `std::logic_error` for a
    /// field that cannot be written.
    void Write(nlohmann::ordered_json& record) const;

private:
    struct Field {
        std::string_view name;
        void* address;
        void (*read)(const ContentValue& from, void* to);
        void (*copy)(const void* from, void* to, const CopyMap& copies);
        void (*write)(const void* from, nlohmann::ordered_json& to);  ///< Null for a field that cannot be written.
        Limits limits;
        bool required;
    };

    template <class T>
    void Add(std::string_view name, T& value, Limits limits, bool required);

    std::vector<Field> fields;
};

void ReadValue(const ContentValue& from, bool& to);
void ReadValue(const ContentValue& from, int& to);
void ReadValue(const ContentValue& from, float& to);
void ReadValue(const ContentValue& from, double& to);
void ReadValue(const ContentValue& from, std::string& to);
/// A vector is a list of numbers, or one number for every axis.
void ReadValue(const ContentValue& from, Vec2& to);
void ReadValue(const ContentValue& from, Vec3& to);
void ReadValue(const ContentValue& from, Vec4& to);
/// Euler angles.
void ReadValue(const ContentValue& from, Quat& to);
/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
void ReadValue(const ContentValue& from, Color& to);
/// One number, or a list of keys: [time, value] joins its neighbours by straight lines, and [time, value, slope] bends.
void ReadValue(const ContentValue& from, Curve& to);

void WriteValue(bool from, nlohmann::ordered_json& to);
void WriteValue(int from, nlohmann::ordered_json& to);
/// As the double nearest to the float's shortest text, so that 0.1f is written as 0.1. NaN and infinities become null.
void WriteValue(float from, nlohmann::ordered_json& to);
void WriteValue(double from, nlohmann::ordered_json& to);
void WriteValue(const std::string& from, nlohmann::ordered_json& to);
void WriteValue(const Vec2& from, nlohmann::ordered_json& to);
void WriteValue(const Vec3& from, nlohmann::ordered_json& to);
void WriteValue(const Vec4& from, nlohmann::ordered_json& to);
/// As four numbers.
void WriteValue(const Color& from, nlohmann::ordered_json& to);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.Fields(fields); };

/// The object that a reference names: the root of a template file, or an object near the one being read.
Object& ReadObjectReference(const ContentValue& from);
Asset& ReadAssetReference(const ContentValue& from, const std::type_info& expected);
[[noreturn]] void FailWrongTarget(const ContentValue& from, std::string_view expected);

template <class T>
void ReadReference(const ContentValue& from, Ref<T>& to) {
    to = {};
    if (from.IsNull()) return;
    if (from.IsPlain()) from.Fail("a plain record cannot hold a reference");
    if constexpr (std::derived_from<T, Asset>) {
        to = dynamic_cast<T*>(&ReadAssetReference(from, typeid(T)));
    } else if constexpr (std::same_as<T, Object>) {
        to = ReadObjectReference(from);
    } else {
        to = ReadObjectReference(from).GetComponent<T>();
    }
    if (!to) FailWrongTarget(from, TypeName<T>());
}

}  // namespace detail

template <class T>
void ReadValue(const ContentValue& from, T& to) {
    if constexpr (std::is_enum_v<T>) {
        to = static_cast<T>(from.IsPlain() ? from.AsInt() : from.AsChoice(EnumNames<T>));
    } else if constexpr (detail::IsA<T, Ref>) {
        detail::ReadReference(from, to);
    } else if constexpr (detail::IsA<T, std::vector>) {
        to.clear();
        for (const ContentValue& item : from.Items()) ReadValue(item, to.emplace_back());
    } else if constexpr (detail::IsA<T, std::map>) {
        for (const ContentValue& member : from.Members()) ReadValue(member, to[std::string(member.Key())]);
    } else if constexpr (detail::IsA<T, std::optional>) {
        to.reset();
        if (!from.IsNull()) ReadValue(from, to.emplace());
    } else if constexpr (requires { to.Read(from); }) {
        to.Read(from);
    } else {
        static_assert(detail::Record<T>, "This type cannot be a field");
        FieldList::Of(to).Read({&from, 1});
    }
}

namespace detail {

/// Leads the references within a copied value to the copies of their targets.
template <class T>
void Redirect(T& value, const CopyMap& copies) {
    if constexpr (IsA<T, Ref>) {
        const auto copy = copies.find(value.GetLifetime().Key());
        if (copy != copies.end()) value = T(dynamic_cast<decltype(value.Get())>(copy->second), copy->second);
    } else if constexpr (IsA<T, std::vector>) {
        for (auto& item : value) Redirect(item, copies);
    } else if constexpr (IsA<T, std::map>) {
        for (auto& entry : value) Redirect(entry.second, copies);
    } else if constexpr (IsA<T, std::optional>) {
        if (value) Redirect(*value, copies);
    } else if constexpr (Record<T>) {
        const FieldList fields = FieldList::Of(value);
        fields.CopyFrom(fields, copies);
    }
}

// The parts of a JSON value that writing needs, so that this header can do with the forward declarations.
void MakeList(nlohmann::ordered_json& json);
void MakeRecord(nlohmann::ordered_json& json);
void MakeNull(nlohmann::ordered_json& json);
nlohmann::ordered_json& AppendItem(nlohmann::ordered_json& list);
nlohmann::ordered_json& MemberOf(nlohmann::ordered_json& record, std::string_view name);

template <class T>
constexpr bool Writable() {
    if constexpr (IsA<T, std::vector> || IsA<T, std::optional>) {
        return Writable<typename T::value_type>();
    } else if constexpr (IsA<T, std::map>) {
        return Writable<typename T::mapped_type>();
    } else {
        return std::is_enum_v<T> || Record<T> || std::same_as<T, bool> || std::same_as<T, int> ||
               std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> ||
               std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Color>;
    }
}

}  // namespace detail

/// Enumerations are written as their numbers, optional values that are empty as null.
template <class T>
void WriteValue(const T& from, nlohmann::ordered_json& to) {
    static_assert(detail::Writable<T>(), "This type cannot be written");
    if constexpr (std::is_enum_v<T>) {
        WriteValue(static_cast<int>(from), to);
    } else if constexpr (detail::IsA<T, std::vector>) {
        detail::MakeList(to);
        for (const auto& item : from) WriteValue(item, detail::AppendItem(to));
    } else if constexpr (detail::IsA<T, std::map>) {
        detail::MakeRecord(to);
        for (const auto& [key, value] : from) WriteValue(value, detail::MemberOf(to, key));
    } else if constexpr (detail::IsA<T, std::optional>) {
        if (from) {
            WriteValue(*from, to);
        } else {
            detail::MakeNull(to);
        }
    } else {
        // Listing the fields changes nothing.
        FieldList::Of(const_cast<T&>(from)).Write(to);
    }
}

namespace detail {

template <class T>
void WriteField(const void* from, nlohmann::ordered_json& to) {
    WriteValue(*static_cast<const T*>(from), to);
}

template <class T>
void ReadField(const ContentValue& from, void* to) {
    ReadValue(from, *static_cast<T*>(to));
}

template <class T>
void CopyField(const void* from, void* to, const CopyMap& copies) {
    if (from != to) *static_cast<T*>(to) = *static_cast<const T*>(from);
    Redirect(*static_cast<T*>(to), copies);
}

}  // namespace detail

template <class T>
void FieldList::Add(std::string_view name, T& value, Limits limits, bool required) {
    void (*write)(const void*, nlohmann::ordered_json&) = nullptr;
    if constexpr (detail::Writable<T>()) write = detail::WriteField<T>;
    fields.push_back({name, &value, detail::ReadField<T>, detail::CopyField<T>, write, limits, required});
}

}  // namespace engine
