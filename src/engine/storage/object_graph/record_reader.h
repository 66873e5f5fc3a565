#pragma once

#include <string_view>

#include "engine/storage/object_graph/graph_reader.h"
#include "engine/storage/object_graph/object_graph.h"
#include "engine/storage/object_graph/record_fields.h"
#include "engine/storage/result.h"

namespace engine {

/// Fills a struct from a graph whose root is an object of the struct's class from `library`, a full name such as
/// "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null". A nested struct must be an object of its own class
/// from that library, and a list the standard generic list of them; no other class is ever read.
///
/// Members that the record lacks or holds as null keep their values, and members that the struct does not list are
/// ignored. A member of another type, an object reached twice (in a cycle, or shared by two members), a null in a list
/// or a list's count beyond its array fails with the member's path, and may leave the members before it read.
Result ReadRecordGraph(const ObjectGraph& graph, std::string_view library, const RecordAccess& root);

/// Reads a serialised graph into a struct with a `RecordClass`, which keeps its values when it fails.
template <class T>
Result ReadRecord(std::string_view bytes, std::string_view library, T& record) {
    ObjectGraph graph;
    if (Result read = ReadObjectGraph(bytes, graph); !read) return read;
    T filled = record;
    Result result = ReadRecordGraph(graph, library, RecordAccess::Of(filled));
    if (result) record = std::move(filled);
    return result;
}

}  // namespace engine
