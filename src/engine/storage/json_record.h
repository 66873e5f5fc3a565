#pragma once

#include <string>
#include <string_view>

#include "engine/content/fields.h"
#include "engine/storage/result.h"

namespace engine {

std::string WriteJsonRecord(const FieldList& fields);
Result ReadJsonRecord(std::string_view text, const FieldList& fields);

/// A record with `Fields` as one line of JSON. Its members are its fields, in the order they are listed; enumerations
/// are numbers and floats have their shortest text.
template <class T>
std::string ToJson(const T& record) {
    // Listing the fields changes nothing.
    return WriteJsonRecord(FieldList::Of(const_cast<T&>(record)));
}

/// Reads JSON into a record. Members that the text leaves out keep their values, and members that the record does
/// not have are ignored. A text that is not JSON or a member of the wrong type fails with the JSON path, and may
/// leave the members before it read.
template <class T>
Result FromJson(std::string_view text, T& record) {
    return ReadJsonRecord(text, FieldList::Of(record));
}

}  // namespace engine
