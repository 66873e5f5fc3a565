/*
 * Writes numbers as text under standard formats such as "F2", under patterns such as "#,##0.00",
 * and inside composite texts such as "{0:N0}". A finite number that needs layout first becomes a
 * Decimal, a string of digits with a movable point, so that rounding and padding work on
 * characters and add no binary error. The format decides how many digits that string starts with.
 * Round must run before Fixed or ApplyPattern lays out a fraction, because the layout simply cuts
 * off what it does not show. Formats that cannot be used throw FormatError.
 */
#include "engine/core/format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

/// A number as its decimal digits: the value is 0.digits × 10^point. Zero has no digits.
struct Decimal {
    std::string digits;
    int point = 0;
    bool negative = false;
};

// Drops zeros at both ends without changing the value: "00120" with point 3 becomes "12" with
// point 1, and both mean 1.2. Trailing zeros need no correction of the point.
void Trim(Decimal& decimal) {
    const size_t first = decimal.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        decimal.digits.clear();
        return;
    }
    decimal.digits.erase(0, first);
    decimal.point -= static_cast<int>(first);
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
}

/// Reads "123.456" or "1.23456e+02", without a sign.
Decimal Parse(std::string_view text, bool negative) {
    Decimal decimal{.negative = negative};
    const size_t exponentAt = text.find('e');
    int exponent = 0;
    if (exponentAt != std::string_view::npos) {
        const std::string_view digits = text.substr(exponentAt + 1);
        // from_chars does not accept a leading plus, so it is skipped.
        std::from_chars(digits.data() + (digits[0] == '+'), digits.data() + digits.size(), exponent);
        text = text.substr(0, exponentAt);
    }
    const size_t pointAt = text.find('.');
    // For "1.23456e+02" the point stands after 1 digit and the exponent adds 2, so the digits
    // "123456" get point 3, which is 123.456.
    decimal.point = static_cast<int>(pointAt == std::string_view::npos ? text.size() : pointAt) + exponent;
    for (char c : text) {
        if (c != '.') decimal.digits += c;
    }
    Trim(decimal);
    return decimal;
}

// Without a precision, to_chars gives the fewest digits that read back as the same value. That
// depends on the type, hence the template: widening 0.1f to double first would bring out its
// binary error.
template <class Float>
Decimal Shortest(Float value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    return Parse({buffer, end}, std::signbit(value));
}

/// Correctly rounded to so many significant digits.
Decimal Significant(double value, int digits) {
    // The "e" format counts the digits after the point, and one more stands before it.
    return Parse(fmt::format("{:.{}e}", std::abs(value), digits - 1), std::signbit(value));
}

/// Every digit of the binary value; a float needs 149 decimals at most, a double 1074.
Decimal Exact(double value, int decimals) {
    return Parse(fmt::format("{:.{}f}", std::abs(value), decimals), std::signbit(value));
}

Decimal Exact(int64_t value) {
    const std::string text = fmt::format("{}", value);
    // The minus is cut from the text instead of negating the value, because the lowest int64_t has
    // no positive counterpart.
    return Parse(value < 0 ? std::string_view(text).substr(1) : text, value < 0);
}

/// Keeps so many decimals, rounding halves away from zero.
void Round(Decimal& decimal, int decimals) {
    // How many of the stored digits survive. For 0.0456 at two decimals, "456" with point -1 keeps
    // 1 digit; the next is a 5, so "4" becomes "5" and the value 0.05.
    const int keep = decimal.point + decimals;
    // Below zero, even the first digit lies beyond the place after the last one kept, so the value
    // is under half a unit and becomes zero. At exactly zero it can still round up: 0.06 at one
    // decimal gives 0.1.
    if (keep < 0) decimal.digits.clear();
    if (keep < 0 || keep >= static_cast<int>(decimal.digits.size())) return;
    const bool up = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    // A 9 that takes the carry turns into a 0, which is not stored, so nines are dropped until a
    // digit can grow: 1.296 at two decimals goes from "129" to "12" to "13".
    if (up) {
        while (!decimal.digits.empty() && decimal.digits.back() == '9') decimal.digits.pop_back();
        if (decimal.digits.empty()) {
            decimal.digits = "1";
            // The carry ran past the first digit, so the value is one unit of the place above:
            // 9.96 at one decimal keeps "99", loses both and becomes "1" with point 2, which is
            // 10.
            decimal.point = keep + 1 - decimals;
            return;
        }
        ++decimal.digits.back();
    }
    Trim(decimal);
}

// Places on either side of the stored digits are zeros, which makes up for the ones Trim removed.
char DigitAt(const Decimal& decimal, int index) {
    return index >= 0 && index < static_cast<int>(decimal.digits.size()) ? decimal.digits[index] : '0';
}

std::string Group(const std::string& integer) {
    std::string grouped;
    for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes wherever the digits still to come divide into threes: "1234567" becomes
        // "1,234,567". Padding zeros are grouped too.
        if (i > 0 && (integer.size() - i) % 3 == 0) grouped += ',';
        grouped += integer[i];
    }
    return grouped;
}

std::string IntegerPart(const Decimal& decimal, int leastDigits) {
    std::string integer;
    // Below 1 the point is zero or negative and the loop adds nothing; the padding then supplies
    // the "0" of "0.5".
    for (int i = 0; i < decimal.point; ++i) integer += DigitAt(decimal, i);
    if (static_cast<int>(integer.size()) < leastDigits) integer.insert(0, leastDigits - integer.size(), '0');
    return integer;
}

/// A rounded value is negative only when a digit is left: -0.04 shows as "0.0".
std::string Sign(const Decimal& decimal) {
    return decimal.negative && !decimal.digits.empty() ? "-" : "";
}

std::string Fixed(const Decimal& decimal, int decimals, bool grouped) {
    std::string integer = IntegerPart(decimal, 1);
    std::string text = Sign(decimal) + (grouped ? Group(integer) : integer);
    if (decimals > 0) text += '.';
    // With a negative point the first indices are negative and read as zeros: 0.05 is "5" with
    // point -1, so its two places are indices -1 and 0, giving "05".
    for (int i = 0; i < decimals; ++i) text += DigitAt(decimal, decimal.point + i);
    return text;
}

std::string General(const Decimal& decimal, int precision) {
    // A negative zero keeps its sign here, unlike in the other layouts, where Sign drops it.
    if (decimal.digits.empty()) return decimal.negative ? "-0" : "0";
    const int size = static_cast<int>(decimal.digits.size());
    // Plain notation holds down to 0.0001, whose point is -3; 0.00001 becomes "1E-05". At the
    // upper end, a number with more digits than the precision stays plain as long as they all
    // stand before the point.
    if (decimal.point > std::max(size, precision) || decimal.point < -3) {
        const int exponent = decimal.point - 1;
        std::string text = Sign(decimal) + decimal.digits[0];
        if (size > 1) text += "." + decimal.digits.substr(1);
        return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    // The digits left after the point. For 1200, stored as "12" with point 4, this is negative and
    // counts as none.
    return Fixed(decimal, std::max(0, size - decimal.point), false);
}

/// A standard format: a letter and up to two digits.
struct Standard {
    char letter;
    int digits = -1;  ///< -1 when none are given.
};

// An empty result means that the text is a pattern, not an error. A single letter counts as a
// standard format even when no caller knows it, and is refused later.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty()) return Standard{'G'};
    if (format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return std::nullopt;
    Standard standard{static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])))};
    if (format.size() == 1) return standard;
    const char* end = format.data() + format.size();
    int digits = 0;
    if (std::from_chars(format.data() + 1, end, digits).ptr != end) return std::nullopt;
    standard.digits = digits;
    return standard;
}

[[noreturn]] void FailFormat(std::string_view format, std::string_view problem) {
    throw FormatError(fmt::format("Number format \"{}\": {}", format, problem));
}

/// One piece of a pattern: a symbol ("0", "#", "." or ","), or literal text.
struct PatternPiece {
    char symbol = 0;
    std::string literal;
};

std::vector<PatternPiece> SplitPattern(std::string_view pattern) {
    std::vector<PatternPiece> pieces;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // An E is an exponent just when a zero or a sign follows; otherwise it is literal text.
        const bool exponent = (c == 'E' || c == 'e') && i + 1 < pattern.size() && std::strchr("0+-", pattern[i + 1]);
        if (c == '%' || c == ';' || exponent) FailFormat(pattern, fmt::format("'{}' is not supported", c));
        if (c == '\'' || c == '"') {
            // A quote that is never closed runs to the end of the pattern.
            const size_t close = std::min(pattern.find(c, i + 1), pattern.size());
            pieces.push_back({0, std::string(pattern.substr(i + 1, close - i - 1))});
            i = close;
        } else if (c == '\\') {
            // The escaped character is consumed here, so it is literal even if it is a symbol. A
            // lone backslash at the end adds nothing.
            if (i + 1 < pattern.size()) pieces.push_back({0, std::string(1, pattern[++i])});
        } else if (c != 0 && std::strchr("0#.,", c)) {
            pieces.push_back({c});
        } else {
            // A null character also lands here; it is tested for above because strchr would match
            // it with its terminator.
            pieces.push_back({0, std::string(1, c)});
        }
    }
    return pieces;
}

/// What a pattern asks of the number.
struct PatternShape {
    int leastInteger = 0;  ///< Places from the first "0" before the point on, which are always shown.
    int decimals = 0;
    int leastDecimals = 0;  ///< Up to the last "0" after the point.
    bool grouped = false;   ///< A "," stands between the places before the point.
};

// For "#,##0.0#" this gives one required integer place, two decimals of which one is required, and
// grouping.
PatternShape Measure(const std::vector<PatternPiece>& pieces) {
    PatternShape shape;
    bool inFraction = false, zeroSeen = false;
    int integerPlaces = 0;
    for (const PatternPiece& piece : pieces) {
        if (piece.symbol == '.') inFraction = true;
        if (piece.symbol == ',') shape.grouped = shape.grouped || (!inFraction && integerPlaces > 0);
        if (piece.symbol != '0' && piece.symbol != '#') continue;
        if (inFraction) {
            ++shape.decimals;
            if (piece.symbol == '0') shape.leastDecimals = shape.decimals;
        } else {
            ++integerPlaces;
            zeroSeen = zeroSeen || piece.symbol == '0';
            if (zeroSeen) ++shape.leastInteger;
        }
    }
    return shape;
}

/// Literal text stays where it stands; the whole integer part takes the place of the first symbol before the point.
std::string ApplyPattern(Decimal decimal, std::string_view pattern) {
    const std::vector<PatternPiece> pieces = SplitPattern(pattern);
    const PatternShape shape = Measure(pieces);
    Round(decimal, shape.decimals);
    std::string integer = IntegerPart(decimal, shape.leastInteger);
    if (shape.grouped) integer = Group(integer);
    std::string fraction;
    for (int i = 0; i < shape.decimals; ++i) fraction += DigitAt(decimal, decimal.point + i);
    // Cuts optional trailing zeros but not below the required places: 1.5 under "0.0##" goes from
    // "500" to "5". When the digits are all zeros, npos + 1 wraps to 0 and the required count
    // decides.
    fraction.erase(std::max<size_t>(shape.leastDecimals, fraction.find_last_not_of('0') + 1));

    // The sign comes before the whole pattern, literals included: -5 under "$0" is "-$5".
    std::string text = Sign(decimal);
    bool inFraction = false, integerShown = false;
    size_t fractionAt = 0;
    for (const PatternPiece& piece : pieces) {
        if (piece.symbol == 0) {
            text += piece.literal;
        } else if (inFraction) {
            // Each place takes one digit until they run out, so places whose zeros were cut show
            // nothing.
            if (piece.symbol != '.' && piece.symbol != ',' && fractionAt < fraction.size()) {
                text += fraction[fractionAt++];
            }
        } else if (piece.symbol != ',' && !std::exchange(integerShown, true)) {
            // The point counts as a first symbol too, so ".00" still shows the integer part of
            // 12.5.
            text += integer;
        }
        // The point appears with its digits or not at all: 3 under "0.##" is "3".
        if (piece.symbol == '.' && !std::exchange(inFraction, true) && !fraction.empty()) text += '.';
    }
    return text;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

template <class Float>
std::string FloatText(Float value, std::string_view format) {
    constexpr bool single = std::is_same_v<Float, float>;
    // Tested before the format is parsed, so these values show the same text under any format.
    if (!std::isfinite(value)) return NonFinite(value);
    const std::optional<Standard> standard = ParseStandard(format);
    // Patterns start from 7 or 15 significant digits, while "F" and "N" below start from the exact
    // binary value. The double 2.675 lies slightly under its decimal, so "0.00" gives 2.68 and
    // "F2" gives 2.67.
    if (!standard) return ApplyPattern(Significant(value, single ? 7 : 15), format);
    // "G" and "G0" mean the shortest text; "G" with a precision falls through to the failure
    // below.
    if (standard->letter == 'G' && standard->digits <= 0) return ToText(value);
    if (standard->letter != 'F' && standard->letter != 'N') FailFormat(format, "not a format for a fractional number");
    Decimal decimal = Exact(value, single ? 149 : 1074);
    const int decimals = standard->digits < 0 ? 2 : standard->digits;
    Round(decimal, decimals);
    return Fixed(decimal, decimals, standard->letter == 'N');
}

}  // namespace

std::string ToText(float value) {
    // The precision is the largest point still written plainly: 100000000 stays as it is, and the
    // float 1000000000 becomes "1E+09".
    return std::isfinite(value) ? General(Shortest(value), 9) : NonFinite(value);
}

std::string ToText(double value) {
    return std::isfinite(value) ? General(Shortest(value), 15) : NonFinite(value);
}

std::string ToText(int64_t value) {
    return fmt::format("{}", value);
}

std::string ToText(float value, std::string_view format) {
    return FloatText(value, format);
}

std::string ToText(double value, std::string_view format) {
    return FloatText(value, format);
}

std::string ToText(int64_t value, std::string_view format) {
    const std::optional<Standard> standard = ParseStandard(format);
    // Whole numbers go into a pattern with all their digits, not cut to a number of significant
    // ones.
    if (!standard) return ApplyPattern(Exact(value), format);
    const Decimal decimal = Exact(value);
    switch (standard->letter) {
        case 'G':
            if (standard->digits > 0) break;
            return ToText(value);
        // The digits are a least width, not counting the sign: -42 under "D5" is "-00042".
        case 'D': return Sign(decimal) + IntegerPart(decimal, std::max(standard->digits, 1));
        case 'F':
        // There is nothing to round, so the decimals are just zeros: 42 under "F" is "42.00".
        case 'N': return Fixed(decimal, standard->digits < 0 ? 2 : standard->digits, standard->letter == 'N');
        default: break;
    }
    FailFormat(format, "not a format for a whole number");
}

std::string FormatArgument::ToText(std::string_view format) const {
    switch (kind) {
        case Kind::Integer: return engine::ToText(integer, format);
        case Kind::Float: return engine::ToText(single, format);
        case Kind::Double: return engine::ToText(number, format);
        case Kind::Text: break;
    }
    // A format given for a text argument has no effect.
    return std::string(text);
}

// Copies literal text and replaces each item, so "{0:N0} of {1}" with the integers 1500 and 20
// gives "1,500 of 20". An argument may be used repeatedly or not at all.
std::string FormatList(std::string_view composite, std::initializer_list<FormatArgument> arguments) {
    const auto fail = [&](std::string_view problem) {
        throw FormatError(fmt::format("Format \"{}\": {}", composite, problem));
    };
    std::string text;
    for (size_t i = 0; i < composite.size(); ++i) {
        const char c = composite[i];
        // A doubled brace stands for one literal brace. This has to come before the checks for
        // single braces, which would take it for an item or an error.
        if ((c == '{' || c == '}') && i + 1 < composite.size() && composite[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        if (c == '}') fail("a '}' that closes nothing");
        if (c != '{') {
            text += c;
            continue;
        }
        // The item ends at the first closing brace, so a format inside it cannot contain one.
        const size_t close = composite.find('}', i);
        if (close == std::string_view::npos) fail("a '{' that is not closed");
        const std::string_view item = composite.substr(i + 1, close - i - 1);
        const std::string_view index = item.substr(0, item.find(':'));
        size_t at = 0;
        const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), at);
        // The number must fill everything up to the colon, so "{}", "{-1}" and "{0 }" all fail.
        if (index.empty() || error != std::errc() || end != index.data() + index.size()) {
            fail(fmt::format("\"{{{}}}\" does not begin with an argument's number", item));
        }
        if (at >= arguments.size()) fail(fmt::format("there is no argument {}", at));
        // "{0}" and "{0:}" both pass an empty format, which ParseStandard reads as "G".
        const std::string_view format = index.size() < item.size() ? item.substr(index.size() + 1) : "";
        text += arguments.begin()[at].ToText(format);
        i = close;
    }
    return text;
}

}  // namespace engine
