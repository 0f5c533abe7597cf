/*
 * Reads numbers from the head of a text with from_chars, which heeds no locale, and brings doubles
 * into the range of int. Both readers drop the lead-in first and start from 0, which stays when no
 * number follows.
 */
#include "util/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarno {
namespace {

using IntLimits = std::numeric_limits<int>;

/// Drops what C's conversions accept before a number and `from_chars` does not.
std::string_view withoutLeadIn(std::string_view text) {
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) text.remove_prefix(1);
    // "+-5" keeps its plus, so that from_chars stops there and the result is 0, not -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

int leadingInt(std::string_view text) {
    text = withoutLeadIn(text);
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? IntLimits::min() : IntLimits::max();
    }
    return value;
}

double leadingDouble(std::string_view text) {
    text = withoutLeadIn(text);
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const char* end = text.data() + text.size();
    double value = 0;
    // For hexadecimal, from_chars takes no "0x", so prefix and sign are handled here: "-0x10"
    // gives -16.
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        std::from_chars(digits.data() + 2, end, value, std::chars_format::hex);
        return negative ? -value : value;
    }
    std::from_chars(text.data(), end, value);
    return value;
}

int truncateToInt(double value) {
    // clamp would let not-a-number through, and casting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, IntLimits::min(), IntLimits::max()));
}

}  // namespace tarno
