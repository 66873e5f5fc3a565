#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/object_graph/object_graph.h"

namespace engine {

/// A file that is not a well-formed object graph. The message begins with the byte offset where reading stopped.
class GraphFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the little-endian values of a serialised graph, and throws `GraphFormatError` rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

    std::size_t Offset() const { return offset; }
    std::size_t Remaining() const { return bytes.size() - offset; }

    std::uint8_t Byte();
    std::int32_t Int32();
    /// A text after its length in bytes, seven bits to a byte.
    std::string String();
    GraphValue Primitive(PrimitiveType type);
    /// Checks a primitive type's number.
    PrimitiveType PrimitiveTypeByte();

    /// Throws with the current offset.
    [[noreturn]] void Fail(std::string_view what) const;

private:
    template <class T>
    T Little();
    std::string_view Take(std::size_t count);
    char32_t Char();

    std::string_view bytes;
    std::size_t offset = 0;
};

}  // namespace engine
