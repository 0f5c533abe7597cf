#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// How deep the elements of a content file, or the bones of an armature, may nest: their readers and the
/// parser recurse once for each level. No file of ours comes near it; a deeper one is malformed.
inline constexpr int kMostNesting = 200;

/// The number that the whole text spells, whatever the locale.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The whole part of a number, when an int holds it with room to spare.
inline std::optional<int> wholePart(float number) {
    constexpr float kLargest = 1 << 30;
    if (!(number > -kLargest && number < kLargest)) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace engine
