/*
 * Turns a field list into one line of JSON and back, passing parse and content errors on as failed
 * results instead of exceptions.
 */
#include "engine/storage/json_record.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string WriteJsonRecord(const FieldList& fields) {
    nlohmann::ordered_json json;
    fields.Write(json);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    // An indent of -1 keeps everything on one line.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Result ReadJsonRecord(std::string_view text, const FieldList& fields) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& error) {
        // A syntax error, or a number beyond a double.
        return Result::Failure(fmt::format("Not JSON: {}", error.what()));
    }
    try {
        const ContentValue record = ContentValue::OfRecord(json);
        fields.Read({&record, 1});
    } catch (const ContentError& error) {
        return Result::Failure(error.what());
    }
    return {};
}

}  // namespace engine
