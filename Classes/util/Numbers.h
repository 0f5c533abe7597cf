#pragma once

#include <string_view>

namespace tarno {

/// The decimal number at the head of a text, after any blanks; 0 without one. Too large a number
/// reads as the nearest end of the range.
int leadingInt(std::string_view text);

/// The floating-point number at the head of a text, whatever the locale; 0 without one.
double leadingDouble(std::string_view text);

/// The game's one conversion to an integer: toward zero, 0 for not-a-number, and the nearest end of
/// the range for what lies beyond it.
int truncateToInt(double value);

}  // namespace tarno
