/*
 * Converts times to numbers and text, and edits or composes strings. The time stamp functions
 * count from 1970, while InSeconds shifts its count to the year 1. The text functions build new
 * strings and leave their input alone; UppercaseWords decodes UTF-8 one character at a time, and
 * DeclOfNum picks a word form before formatting.
 */
#include <stdexcept>

#include <utf8proc.h>

#include "helpers/extensions/extensions.h"

namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

/// From the start of the year 1 to the start of 1970.
constexpr int64_t SecondsBeforeUnixEpoch = 62'135'596'800;

}  // namespace

int64_t Extensions::InSeconds(engine::Clock::UtcTime dateTime) {
    // Floor goes to the earlier second before 1970 as well, where a cast would round toward zero.
    return std::chrono::floor<seconds>(dateTime).time_since_epoch().count() + SecondsBeforeUnixEpoch;
}

std::string Extensions::FormatedDateTime(std::chrono::duration<double> span, std::string_view separator) {
    const auto total = engine::ToInt<int64_t>(span.count());
    const int64_t days = total / 86'400;
    // 101,250 seconds make 1 day, 28 % 24 = 4 hours, 1,687 % 60 = 7 minutes and 30 seconds, shown
    // as "1:4:07:30".
    const int64_t hours = total / 3'600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t secs = total % 60;
    if (days > 0) return engine::Format("{0}{4}{1}{4}{2:00}{4}{3:00}", days, hours, minutes, secs, separator);
    if (hours > 0) return engine::Format("{0}{3}{1:00}{3}{2:00}", hours, minutes, secs, separator);
    return engine::Format("{0}{2}{1:00}", minutes, secs, separator);
}

engine::Clock::UtcTime Extensions::ConvertFromTimestamp(int seconds) {
    return engine::Clock::UtcTime() + std::chrono::seconds(seconds);
}

int Extensions::ConvertToTimestamp(engine::Clock::UtcTime dateTime) {
    const auto since = std::chrono::duration_cast<nanoseconds>(dateTime.time_since_epoch());
    // Floor keeps the rest within 0 to 1 second for negative times too, so one rounding rule
    // serves both sides of 1970.
    int64_t whole = std::chrono::floor<seconds>(since).count();
    const nanoseconds rest = since - seconds(whole);
    constexpr nanoseconds half = std::chrono::milliseconds(500);
    // 2.5 stays 2, 3.5 becomes 4, and -1.5 has the floor -2, which is even and stays.
    if (rest > half || (rest == half && whole % 2 != 0)) ++whole;
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        throw std::overflow_error("The time stamp lies beyond the range of an int");
    }
    return static_cast<int>(whole);
}

std::string Extensions::Remove(std::string_view text, std::string_view toRemove) {
    std::string result(text);
    const size_t at = result.find(toRemove);
    // An empty `toRemove` is found at 0 and erases nothing.
    if (at != std::string::npos) result.erase(at, toRemove.size());
    return result;
}

std::string Extensions::UppercaseWords(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool wordStart = true;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (size_t at = 0; at < text.size();) {
        utf8proc_int32_t letter = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &letter);
        if (length <= 0) {
            // A byte that is not UTF-8 stays as it is.
            result += text[at++];
            wordStart = false;
            continue;
        }
        // Only a space opens a new word, so "new-born child" becomes "New-born Child".
        if (wordStart && utf8proc_category(letter) == UTF8PROC_CATEGORY_LL) letter = utf8proc_toupper(letter);
        utf8proc_uint8_t encoded[4];
        result.append(reinterpret_cast<const char*>(encoded), utf8proc_encode_char(letter, encoded));
        wordStart = letter == ' ';
        // Advances by the bytes read, not those written, as a capital may take a different number
        // of bytes.
        at += static_cast<size_t>(length);
    }
    return result;
}

std::string Extensions::DeclOfNum(int number, std::string_view title1, std::string_view title2, std::string_view title5,
                                  std::string_view format) {
    const int lastTwo = number % 100;
    const int last = number % 10;
    std::string_view title = title5;
    // The last two digits come first: 12 and 112 keep `title5` although they end in 2, while 22
    // goes on to `title2`. 20 gets past this test but ends in 0, so it keeps `title5` as well.
    if (lastTwo < 5 || lastTwo > 19) {
        if (last == 1) {
            title = title1;
        } else if (last >= 2 && last <= 4) {
            title = title2;
        }
    }
    return engine::Format(format, number, title);
}
