#pragma once

#include <string>

#include "engine/storage/object_graph/object_graph.h"

namespace engine {

/// Writes a graph in the layout that the platform's own serialiser gives it, which other readers of the format expect:
/// the header, then the root and every object it reaches, each at the top level in the order it is first referred to,
/// then the end of the message. Ids are new, from 1 in that order, and a library takes the next one just before the
/// first record that needs it. A text is written where it is first held. Classes are written with their member types,
/// and a class that has come before reuses that layout. An array of one dimension from zero is written in the record
/// for its kind of element, any other as a general array. Nulls in a row are written as one run. Objects that the
/// root does not reach are left out.
///
/// Asserts that the graph is whole: its references and libraries exist, and its classes have member types.
std::string WriteObjectGraph(const ObjectGraph& graph);

}  // namespace engine
