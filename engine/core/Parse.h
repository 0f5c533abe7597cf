#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// The number that the whole text spells, whatever the locale.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
