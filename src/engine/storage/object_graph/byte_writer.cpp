/*
 * Builds one growing byte string, so the order of calls is the order of the values in the file.
 * Numbers go through `Little`, which copies their memory, and texts through `String`. `Primitive`
 * chooses by the type a value holds and writes no type number, so that must stand elsewhere in the
 * record.
 */
#include "engine/storage/object_graph/byte_writer.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <type_traits>

namespace engine {

void ByteWriter::Int32(std::int32_t value) {
    Little(value);
}

void ByteWriter::String(std::string_view text) {
    // The lowest seven bits go first, and a set top bit says that more follow: 300 becomes 0xAC
    // 0x02, and an empty text is the single byte 0.
    for (auto length = static_cast<std::uint32_t>(text.size()); true; length >>= 7) {
        Byte(static_cast<std::uint8_t>(length & 0x7f) | (length >= 0x80 ? 0x80 : 0));
        if (length < 0x80) break;
    }
    bytes.append(text);
}

void ByteWriter::Primitive(const GraphValue& value) {
    std::visit(
        [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, GraphNull> || std::is_same_v<T, GraphReference>) {
                assert(!"a null or a reference is not a primitive");
            } else if constexpr (std::is_same_v<T, bool>) {
                Byte(held ? 1 : 0);
            } else if constexpr (std::is_same_v<T, char32_t>) {
                Char(held);
            } else if constexpr (std::is_same_v<T, GraphDecimal>) {
                String(held.text);
            } else if constexpr (std::is_same_v<T, GraphTimeSpan>) {
                Little(held.ticks);
            } else if constexpr (std::is_same_v<T, GraphDateTime>) {
                Little(held.bits);
            } else {
                Little(held);
            }
        },
        value);
}

template <class T>
void ByteWriter::Little(T value) {
    // The raw copy below is right only where memory already has the file's byte order.
    static_assert(std::endian::native == std::endian::little);
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

void ByteWriter::Char(char32_t code) {
    // UTF-8: one byte below 0x80, otherwise a lead byte that counts the six-bit bytes after it.
    if (code < 0x80) return Byte(static_cast<std::uint8_t>(code));
    // U+20AC takes two more bytes: the lead is 0xE0 | 0x2, and the whole is E2 82 AC.
    const int more = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    Byte(static_cast<std::uint8_t>(((0xff00 >> (more + 1)) & 0xff) | (code >> (6 * more))));
    for (int i = more - 1; i >= 0; --i) Byte(static_cast<std::uint8_t>(0x80 | ((code >> (6 * i)) & 0x3f)));
}

}  // namespace engine
