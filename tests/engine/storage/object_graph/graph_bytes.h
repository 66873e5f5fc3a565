#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/object_graph/record_kind.h"

namespace engine {

/// Spells out a serialised graph record by record, for layouts that the writer does not make.
class GraphBytes {
public:
    GraphBytes& Byte(std::uint8_t value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    GraphBytes& Kind(RecordKind kind) { return Byte(static_cast<std::uint8_t>(kind)); }
    GraphBytes& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    /// Texts here are shorter than 128 bytes, so their length takes one byte.
    GraphBytes& String(std::string_view text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        bytes.append(text);
        return *this;
    }

    GraphBytes& Header(std::int32_t root) { return Kind(RecordKind::Header).Int32(root).Int32(-1).Int32(1).Int32(0); }
    GraphBytes& Library(std::int32_t id, std::string_view name) {
        return Kind(RecordKind::Library).Int32(id).String(name);
    }
    GraphBytes& Reference(std::int32_t id) { return Kind(RecordKind::Reference).Int32(id); }
    GraphBytes& Int32Member(std::int32_t value) { return Kind(RecordKind::PrimitiveTyped).Byte(8).Int32(value); }
    GraphBytes& BooleanMember(bool value) { return Kind(RecordKind::PrimitiveTyped).Byte(1).Byte(value); }
    /// The start of a class record that gives its layout: its id, name and member names.
    template <class... Names>
    GraphBytes& Class(RecordKind kind, std::int32_t id, std::string_view name, Names... members) {
        Kind(kind).Int32(id).String(name).Int32(sizeof...(members));
        (String(members), ...);
        return *this;
    }
    GraphBytes& End() { return Kind(RecordKind::MessageEnd); }

    std::string bytes;
};

}  // namespace engine
