#pragma once

#include <string_view>

#include "engine/storage/object_graph/object_graph.h"
#include "engine/storage/result.h"

namespace engine {

/// Reads a serialised object graph in any layout the format allows: ids in any order, objects before or after the
/// records that refer to them, nested inside them or at the top level, runs of nulls, classes with or without member
/// types, records that reuse an earlier class's layout, and arrays of every shape.
///
/// A file that is cut short or malformed, that refers to objects or libraries it lacks, or that declares more than it
/// can hold fails, and leaves `graph` as it was. Records nest at most 64 deep, and the arrays of a file together have
/// at most 65,536 slots more than it has bytes, since a run of nulls stands for any number of them in five bytes.
Result ReadObjectGraph(std::string_view bytes, ObjectGraph& graph);

}  // namespace engine
