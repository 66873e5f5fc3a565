/*
 * Answers three lookups on a graph in memory, each with an empty result when there is nothing to
 * find: the primitive type of a value, the value of a named member, and the name of a class's
 * library.
 */
#include "engine/storage/object_graph/object_graph.h"

#include <algorithm>

namespace engine {

std::optional<PrimitiveType> PrimitiveTypeOf(const GraphValue& value) {
    // The primitives follow the null and the reference, in the order of their numbers.
    static constexpr PrimitiveType types[] = {
        PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::Char,     PrimitiveType::Decimal,
        PrimitiveType::Double,  PrimitiveType::Int16,  PrimitiveType::Int32,    PrimitiveType::Int64,
        PrimitiveType::SByte,   PrimitiveType::Single, PrimitiveType::TimeSpan, PrimitiveType::DateTime,
        PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64,
    };
    static_assert(std::size(types) + 2 == std::variant_size_v<GraphValue>);
    if (value.index() < 2) return std::nullopt;
    // An Int32 is alternative 8 and takes entry 6. The table is needed because the wire numbers
    // skip 4.
    return types[value.index() - 2];
}

const GraphValue* GraphClass::Member(std::string_view name) const {
    const auto& names = layout->memberNames;
    const auto found = std::find(names.begin(), names.end(), name);
    const auto index = static_cast<std::size_t>(found - names.begin());
    // A name that is not found gives the index past the last member, where there is no value.
    return index < values.size() ? &values[index] : nullptr;
}

std::string_view ObjectGraph::LibraryOf(const ClassLayout& layout) const {
    if (!layout.library) return {};
    const auto found = libraries.find(*layout.library);
    // The view points into the map's own string, so it lasts only as long as that entry.
    return found == libraries.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace engine
