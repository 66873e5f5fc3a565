/*
 * Decodes primitive values from a byte string, front to back. Every read goes through `Take`,
 * which checks the bounds and advances the shared offset, so the order of calls has to match the
 * order of the data. Bad input ends in `Fail`, which throws with the current offset.
 */
#include "engine/storage/object_graph/byte_reader.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

namespace engine {

std::uint8_t ByteReader::Byte() {
    return static_cast<std::uint8_t>(Take(1)[0]);
}

std::int32_t ByteReader::Int32() {
    return Little<std::int32_t>();
}

std::string ByteReader::String() {
    // At most five bytes of seven bits, and the length fits a signed 32-bit number.
    std::uint64_t length = 0;
    // Seven bits per byte, lowest group first, with the high bit meaning that more follow: 0xAC
    // 0x02 gives 44 + (2 << 7) = 300. Five groups can hold 35 bits, hence the wide accumulator and
    // the check after the loop.
    for (int shift = 0;; shift += 7) {
        if (shift > 28) Fail("a text length runs over five bytes");
        const std::uint8_t part = Byte();
        length |= static_cast<std::uint64_t>(part & 0x7f) << shift;
        if ((part & 0x80) == 0) break;
    }
    if (length > 0x7fffffffu) Fail(fmt::format("a text length of {} bytes", length));
    return std::string(Take(length));
}

PrimitiveType ByteReader::PrimitiveTypeByte() {
    const std::uint8_t type = Byte();
    // Checked before the cast, so that a number without a type does not become an enumeration
    // value.
    if (type < 1 || type > 16 || type == 4) Fail(fmt::format("unknown primitive type {}", type));
    return static_cast<PrimitiveType>(type);
}

GraphValue ByteReader::Primitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return Byte() != 0;
        case PrimitiveType::Byte: return Byte();
        case PrimitiveType::Char: return Char();
        case PrimitiveType::Decimal: return GraphDecimal{String()};
        case PrimitiveType::Double: return Little<double>();
        case PrimitiveType::Int16: return Little<std::int16_t>();
        case PrimitiveType::Int32: return Little<std::int32_t>();
        case PrimitiveType::Int64: return Little<std::int64_t>();
        case PrimitiveType::SByte: return Little<std::int8_t>();
        case PrimitiveType::Single: return Little<float>();
        case PrimitiveType::TimeSpan: return GraphTimeSpan{Little<std::int64_t>()};
        case PrimitiveType::DateTime: return GraphDateTime{Little<std::uint64_t>()};
        case PrimitiveType::UInt16: return Little<std::uint16_t>();
        case PrimitiveType::UInt32: return Little<std::uint32_t>();
        case PrimitiveType::UInt64: return Little<std::uint64_t>();
    }
    // Reached only by a value outside the cases above; `Fail` throws, so nothing needs returning.
    Fail(fmt::format("unknown primitive type {}", static_cast<int>(type)));
}

void ByteReader::Fail(std::string_view what) const {
    throw GraphFormatError(fmt::format("at byte {}: {}", offset, what));
}

template <class T>
T ByteReader::Little() {
    static_assert(std::endian::native == std::endian::little);
    T value;
    // Copied because the bytes may not be aligned for `T`. They are used in stored order, hence
    // the check on the machine's byte order.
    std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    return value;
}

std::string_view ByteReader::Take(std::size_t count) {
    // Compares with what is left, because adding a huge count to the offset could wrap around.
    if (count > Remaining()) Fail(fmt::format("{} bytes needed, {} left", count, Remaining()));
    const std::string_view taken = bytes.substr(offset, count);
    offset += count;
    return taken;
}

char32_t ByteReader::Char() {
    // One character in UTF-8: the lead byte gives the length, and each further byte carries six bits.
    const std::uint8_t lead = Byte();
    const int more = lead < 0x80 ? 0 : lead >= 0xf8 ? -1 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
    if (more < 0) Fail("a char that is not UTF-8");
    // The mask strips the length bits from the lead byte. For 0xE2 0x82 0xAC two bytes follow, the
    // mask is 0x0f, and the code grows from 2 to 130 to 8364, the euro sign.
    char32_t code = more == 0 ? lead : lead & (0x3f >> more);
    for (int i = 0; i < more; ++i) {
        const std::uint8_t next = Byte();
        if ((next & 0xc0) != 0x80) Fail("a char that is not UTF-8");
        code = code << 6 | (next & 0x3f);
    }
    return code;
}

}  // namespace engine
