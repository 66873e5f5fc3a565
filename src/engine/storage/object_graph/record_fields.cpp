/*
 * Builds the class name by which both the record reader and writer know a list.
 */
#include "engine/storage/object_graph/record_fields.h"

#include <fmt/format.h>

namespace engine {

std::string ListClassName(std::string_view elementClass, std::string_view library) {
    return fmt::format("System.Collections.Generic.List`1[[{}, {}]]", elementClass, library);
}

}  // namespace engine
