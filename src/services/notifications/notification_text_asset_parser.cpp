/*
 * Cuts the table text into lines and the lines into fields, as views into the input, and copies
 * the fields into rows grouped by category. Bad numbers become 0 and short lines are dropped, so
 * one faulty line does not stop the rest.
 */
#include "services/notifications/notification_text_asset_parser.h"

#include <charconv>

#include "engine/core/log.h"

namespace Varnel::Features::Notifications {
namespace {

constexpr size_t FieldCount = 7;

// Keeps empty pieces, so fields hold their positions: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece. The pieces point into the text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For the last piece end is npos, and substr cuts the oversized count to what remains.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string WithoutQuotes(std::string_view text) {
    std::string kept(text);
    std::erase(kept, '"');
    return kept;
}

}  // namespace

// "\n+12 " gives 12 and "-5" gives -5, while "12x", an empty field and a number too large for int
// give 0.
int NotificationTextAssetParser::ReadInteger(std::string_view field) {
    std::string_view digits = Trimmed(field);
    // from_chars accepts a minus sign but not a plus.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, which from_chars itself would ignore.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? value : 0;
}

NotificationTable NotificationTextAssetParser::Parse(std::string_view input) {
    NotificationTable table;
    const std::vector<std::string_view> lines = Split(input, lineSeperator);
    for (size_t line = 0; line < lines.size(); ++line) {
        const std::vector<std::string_view> fields = Split(lines[line], fieldSeperator);
        // Extra fields are ignored, so a comma inside the body shifts the fields after it: its
        // remainder is read as the hours.
        if (fields.size() < FieldCount) {
            engine::Log::Warning("Notifications: line {} has {} of the {} fields, and is left out", line + 1,
                                 fields.size(), FieldCount);
            continue;
        }
        NotificationData row{.id = ReadInteger(fields[0]),
                             .title = std::string(fields[1]),
                             .body = WithoutQuotes(fields[2]),
                             .hours = ReadInteger(fields[3]),
                             .minutes = ReadInteger(fields[4]),
                             .seconds = ReadInteger(fields[5]),
                             .category = std::string(fields[6])};
        // Categories are matched exactly, spaces included. A linear search over a vector keeps
        // them in order of first appearance, which a map would lose.
        auto category = std::ranges::find(table, row.category, [](const auto& entry) { return entry.first; });
        if (category == table.end()) category = table.insert(table.end(), {row.category, {}});
        // The row is moved only now, since the search and the insertion above still read its
        // category.
        category->second.push_back(std::move(row));
    }
    return table;
}

}  // namespace Varnel::Features::Notifications
