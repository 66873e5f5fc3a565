#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// Numbers and texts as players read them: culture-invariant, with a dot as the decimal separator.
//
// A number format is either standard, one letter and an optional count of digits: "F1" (fixed point, one decimal),
// "N0" (fixed point with thousands separated by commas), "D3" (an integer of at least three digits), "G" or "" (the
// default text); or a pattern: "0" a digit that is always shown, "#" one shown only when it is not a leading or
// trailing zero, "." the decimal point, "," between digits a thousands separator, and any other character itself
// ("\" shows the next one literally). Standard formats round the exact value, halves away from zero (2.5 gives 3).
// Patterns first take a float to 7 significant digits and a double to 15, then round the same way, so "0.#" shows
// 1.05f as 1.1 although the float lies just below 1.05.
namespace engine {

/// A malformed composite or number format.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The shortest text that reads back as the same value: "1", "0.5", "-0", "1E-05", "1.5E+10", "NaN", "Infinity". The
/// exponent form is used below 0.0001 and from 10^9 up for a float (10^15 for a double), unless more digits are needed.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int64_t value);
inline std::string ToText(int value) {
    return ToText(int64_t{value});
}

/// The value in a number format. Throws `FormatError` for a format it does not know.
std::string ToText(float value, std::string_view format);
std::string ToText(double value, std::string_view format);
std::string ToText(int64_t value, std::string_view format);
inline std::string ToText(int value, std::string_view format) {
    return ToText(int64_t{value}, format);
}

/// One argument of a composite format, which keeps its type so that the format can apply to it.
class FormatArgument {
public:
    FormatArgument(int value) : kind(Kind::Integer), integer(value) {}
    FormatArgument(int64_t value) : kind(Kind::Integer), integer(value) {}
    FormatArgument(size_t value) : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
    FormatArgument(float value) : kind(Kind::Float), single(value) {}
    FormatArgument(double value) : kind(Kind::Double), number(value) {}
    FormatArgument(bool value) : kind(Kind::Text), text(value ? "True" : "False") {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value) {}

    std::string ToText(std::string_view format) const;

private:
    enum class Kind { Integer, Float, Double, Text };

    Kind kind;
    int64_t integer = 0;
    float single = 0;
    double number = 0;
    std::string_view text;
};

/// Fills a composite format: "{0}" is the first argument in its default text, "{1:F1}" the second in a number format,
/// and "{{" and "}}" are single braces. Throws `FormatError` for a malformed format or a missing argument.
std::string FormatList(std::string_view composite, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view composite, const Args&... arguments) {
    return FormatList(composite, {FormatArgument(arguments)...});
}

}  // namespace engine
