#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tarno {

enum class Text : int;

/// The text of the language table; empty, and reported, when the table lacks it.
const std::string& textOf(Text id);

/// One value handed to `formatText`: a whole number, a fraction or a borrowed text.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& given) {
        if constexpr (std::is_same_v<T, Text>) {
            value = std::string_view(textOf(given));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<long long>(given);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<double>(given);
        } else if constexpr (std::is_pointer_v<T>) {
            value = std::string_view(given ? given : "");
        } else {
            value = std::string_view(given);
        }
    }

    std::variant<long long, double, std::string_view> value;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills in a printf format that may come from a table or a layout. A conversion that has no argument, or
/// wants a number and gets a text, is reported as a content fault; spare arguments are ignored, and a
/// percent sign that starts no conversion stands for itself.
template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    return formatArguments(format, {FormatArgument(args)...});
}

template <class... Args>
std::string formatText(Text id, const Args&... args) {
    return formatText(textOf(id), args...);
}

}  // namespace tarno
