#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/object_graph/object_graph.h"
#include "engine/storage/object_graph/record_kind.h"

namespace engine {

/// Appends the little-endian values of a serialised graph.
class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void Kind(RecordKind kind) { Byte(static_cast<std::uint8_t>(kind)); }
    void Int32(std::int32_t value);
    /// A text after its length in bytes, seven bits to a byte.
    void String(std::string_view text);
    /// A value held by value, without its type. Asserts that it is one.
    void Primitive(const GraphValue& value);

    std::string& Bytes() { return bytes; }

private:
    template <class T>
    void Little(T value);
    void Char(char32_t code);

    std::string bytes;
};

}  // namespace engine
