#pragma once

#include <cstdint>

namespace engine {

/// The first byte of each record of a serialised object graph.
enum class RecordKind : std::uint8_t {
    Header = 0,
    ClassWithId = 1,  ///< An object of a class whose layout an earlier record gave.
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    PrimitiveTyped = 8,  ///< A primitive where the member's type does not say which one.
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullRun256 = 13,  ///< Up to 255 nulls in a row.
    NullRun = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

}  // namespace engine
