#pragma once

#include <string>
#include <string_view>

#include "engine/storage/object_graph/graph_writer.h"
#include "engine/storage/object_graph/object_graph.h"
#include "engine/storage/object_graph/record_fields.h"

namespace engine {

/// Makes the graph of a struct and the structs it holds, as objects of their classes from `library` with member
/// types; each list becomes the standard generic list. A list's array is as long as its capacity after adding its
/// elements one at a time: none when it is empty, then 4, doubling each time it is full. Its version is its count,
/// which adding them one at a time leaves.
ObjectGraph MakeRecordGraph(const RecordAccess& root, std::string_view library);

/// Serialises a struct with a `RecordClass`.
template <class T>
std::string WriteRecord(const T& record, std::string_view library) {
    // Listing the fields changes nothing.
    return WriteObjectGraph(MakeRecordGraph(RecordAccess::Of(const_cast<T&>(record)), library));
}

}  // namespace engine
