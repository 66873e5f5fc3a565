#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Save files hold one serialised object graph each, in the binary format of MS-NRBF. `ReadObjectGraph` turns a file
// into an `ObjectGraph` and `WriteObjectGraph` turns one back; `ReadRecord` and `WriteRecord` go straight between a
// file and a struct that has a `RecordClass`.

namespace engine {

/// The primitive types of the binary object-graph format, by their number on the wire.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// A member or element that holds nothing.
struct GraphNull {
    bool operator==(const GraphNull&) const = default;
};

/// A member or element that holds an object of the graph, by its id.
struct GraphReference {
    std::int32_t id = 0;
    bool operator==(const GraphReference&) const = default;
};

/// A decimal number, kept as the text it was written as.
struct GraphDecimal {
    std::string text;
    bool operator==(const GraphDecimal&) const = default;
};

struct GraphTimeSpan {
    std::int64_t ticks = 0;  ///< 100 ns each.
    bool operator==(const GraphTimeSpan&) const = default;
};

struct GraphDateTime {
    std::uint64_t bits = 0;  ///< Ticks since the year 1 in the low 62 bits, the time zone kind in the top two.
    bool operator==(const GraphDateTime&) const = default;
};

/// What one member or array element holds. A text, a class or an array is an object of its own, so a member holds
/// a reference to it; everything else is held by value. A char is a code point.
using GraphValue = std::variant<GraphNull, GraphReference, bool, std::uint8_t, char32_t, GraphDecimal, double,
                                std::int16_t, std::int32_t, std::int64_t, std::int8_t, float, GraphTimeSpan,
                                GraphDateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

/// The primitive type of a value held by value; none for a null or a reference.
std::optional<PrimitiveType> PrimitiveTypeOf(const GraphValue& value);

/// What a class declares a member to hold, or an array its elements.
struct MemberType {
    enum class Kind : std::uint8_t {
        Primitive = 0,
        String = 1,
        Object = 2,  ///< Anything.
        SystemClass = 3,
        Class = 4,
        ObjectArray = 5,
        StringArray = 6,
        PrimitiveArray = 7,
    };

    Kind kind = Kind::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  ///< For `Primitive` and `PrimitiveArray`.
    std::string className;                           ///< For `SystemClass` and `Class`.
    std::int32_t library = 0;                        ///< For `Class`: the id of its library in the graph.

    static MemberType Of(PrimitiveType primitive) { return {.kind = Kind::Primitive, .primitive = primitive}; }
    static MemberType OfClass(std::string className, std::int32_t library) {
        return {.kind = Kind::Class, .className = std::move(className), .library = library};
    }
    static MemberType OfSystemClass(std::string className) {
        return {.kind = Kind::SystemClass, .className = std::move(className)};
    }
    bool operator==(const MemberType&) const = default;
};

/// A class's name and members, shared by all its objects in a graph.
struct ClassLayout {
    std::string name;                     ///< With its namespace, as "Game.Settings".
    std::optional<std::int32_t> library;  ///< The id of its library in the graph; none for the system library.
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  ///< One per member, or none when the file left them out.

    bool HasTypes() const { return memberTypes.size() == memberNames.size(); }
};

/// An object of a class: one value for each member of its layout, in the same order.
struct GraphClass {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<GraphValue> values;

    const std::string& Name() const { return layout->name; }
    /// Null for a member that the class does not have.
    const GraphValue* Member(std::string_view name) const;
};

/// An array of any rank. Its elements are in row-major order.
struct GraphArray {
    enum class Shape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

    Shape shape = Shape::Single;
    std::vector<std::int32_t> lengths;      ///< One per dimension.
    std::vector<std::int32_t> lowerBounds;  ///< One per dimension for the offset shapes, otherwise none.
    MemberType elementType;
    std::vector<GraphValue> items;

    bool IsPlainList() const { return shape == Shape::Single && lengths.size() == 1 && lowerBounds.empty(); }
};

struct GraphString {
    std::string text;  ///< UTF-8.
};

using GraphObject = std::variant<GraphClass, GraphArray, GraphString>;

/// A serialised object graph: its objects and libraries by id, and the object it is written for. Ids are the file's
/// own, and a library's id may equal an object's.
struct ObjectGraph {
    std::int32_t root = 0;
    std::map<std::int32_t, GraphObject> objects;
    std::map<std::int32_t, std::string> libraries;  ///< Full names, as "Game, Version=1.0.0.0, Culture=neutral".

    /// Null when there is no such object, or it is not a `T`.
    template <class T>
    const T* Find(std::int32_t id) const {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : std::get_if<T>(&found->second);
    }
    /// The full name of a class's library; empty for the system library or one the graph lacks.
    std::string_view LibraryOf(const ClassLayout& layout) const;
};

}  // namespace engine
