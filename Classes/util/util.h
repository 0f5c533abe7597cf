#pragma once

#include <concepts>

#include "Prelude.h"
#include "engine/core/Geometry.h"

/// Conversions between texts, numbers and times.
namespace tarno::util {

/// Decimal, hexadecimal after "0x" or octal after "0"; 0 for a text without a number.
int toInt(const std::string& text);
int64_t toInt64(const std::string& text);
unsigned toUint(const std::string& text);
uint64_t toUint64(const std::string& text);
double toDouble(std::string_view text);

template <std::integral Number>
std::string toString(Number value) {
    return std::to_string(value);
}
/// Six significant digits.
std::string toString(double value);
std::string toString(bool value);
/// Padded on the left.
std::string toString(int value, int width, char fill);
/// Texts are UTF-8 throughout, so there is nothing to convert.
std::string toChinese(std::string_view text);

/// Local time, as 2024-01-31 23:59:59.
std::string timetodate(int64_t epochSeconds);
/// As 02:05; whole hours are dropped.
std::string FormatTimeMinute(int seconds);
/// As 01:02:05; whole days are dropped.
std::string FormatTime(int seconds);
/// Days, hours and minutes, as 1|1|1.
std::string FormatTimeSpace(int64_t seconds);

Color GetColorByQuality(int quality);
std::string GetFrameByQuality(int quality);

/// Both leave a text of up to 24 bytes as it is.
std::string subString(std::string_view text, size_t from, size_t count);
std::string subString(std::string_view text);

/// The text's UTF-8 characters.
std::vector<std::string> parseUTF(std::string_view text);

/// Keeps empty fields, except before a leading and after a trailing separator.
void StringSplit(std::string_view text, char separator, std::vector<std::string>& out);

/// Whether a payment's JSON result has the status 1.
bool ParsePayCase(const std::string& text);

}  // namespace tarno::util
