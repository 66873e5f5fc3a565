#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

// Names of types and enumerators, read from the compiler's own spelling of a template's signature.
namespace engine {

namespace detail {

constexpr std::string_view TemplateArgument(std::string_view signature) {
    const size_t start = signature.find("= ") + 2;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
    const std::string_view name = TemplateArgument(__PRETTY_FUNCTION__);
    const std::string_view last = name.substr(name.find_last_of(":)") + 1);
    // A value without an enumerator is spelled as a cast of its number.
    return last[0] >= '0' && last[0] <= '9' ? std::string_view() : last;
}

template <class Enum, size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

}  // namespace detail

/// The qualified name of a type, which may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    return detail::TemplateArgument(__PRETTY_FUNCTION__);
}

std::string TypeName(const std::type_info& type);

/// The enumerators of a scoped enumeration by value, for the values 0 to 39. Unused values have empty names.
template <class Enum>
inline constexpr auto EnumNames = detail::EnumeratorNames<Enum>(std::make_index_sequence<40>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : std::string_view();
}

}  // namespace engine
