/*
 * Converts between texts, numbers and times, picks colours and frames for qualities, and cuts
 * texts into pieces. The whole-number readers rest on strtoll and strtoull, and the narrower ones
 * fit the 64-bit result to their type. Time texts go through formatText, with FormatTime putting
 * the hours before what FormatTimeMinute gives. Lengths and positions are in bytes, and no
 * function keeps state between calls.
 */
#include "util/util.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <limits>

#include "util/MyLog.h"
#include "util/Numbers.h"
#include "util/TimeUtils.h"

namespace tarno::util {
namespace {

using TimeUtils::kSecondsPerDay;
using TimeUtils::kSecondsPerHour;
using TimeUtils::kSecondsPerMinute;

constexpr size_t kLongestUncut = 24;
constexpr size_t kShortenedLength = 18;
constexpr int kBaseFromText = 0;

/// The length of the character that a byte starts, or 0 when it starts none.
size_t characterLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF continue a character, and 0xC0 and 0xC1 could only start overlong forms.
    // Otherwise the leading ones are the length, up to 6 for 0xFD.
    return lead < 0xC2 || lead > 0xFD ? 0 : std::countl_one(lead);
}

}  // namespace

int toInt(const std::string& text) {
    // A double holds every int exactly, and what lies beyond is clamped: "4294967296" gives
    // 2147483647.
    return truncateToInt(static_cast<double>(toInt64(text)));
}

int64_t toInt64(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, kBaseFromText);
}

unsigned toUint(const std::string& text) {
    // Only the upper end is clamped. A negative number wraps round, so "-1" gives 4294967295.
    return static_cast<unsigned>(std::min<int64_t>(toInt64(text), std::numeric_limits<unsigned>::max()));
}

uint64_t toUint64(const std::string& text) {
    return std::strtoull(text.c_str(), nullptr, kBaseFromText);
}

double toDouble(std::string_view text) {
    return leadingDouble(text);
}

std::string toString(double value) {
    return formatText("%g", value);
}

std::string toString(bool value) {
    return value ? "true" : "false";
}

std::string toString(int value, int width, char fill) {
    const std::string digits = toString(value);
    const int length = static_cast<int>(digits.size());
    // The larger of the two keeps the count of fill characters from going negative: 1234 at width
    // 2 stays "1234".
    return std::string(std::max(width, length) - length, fill) + digits;
}

std::string toChinese(std::string_view text) {
    return std::string(text);
}

std::string timetodate(int64_t epochSeconds) {
    const std::tm time = TimeUtils::localTime(epochSeconds);
    return formatText("%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900LL, time.tm_mon + 1, time.tm_mday,
                      time.tm_hour, time.tm_min, time.tm_sec);
}

std::string FormatTimeMinute(int seconds) {
    // For 3725 seconds, 3725 % 3600 / 60 = 2 and 3725 % 60 = 5.
    return formatText("%02d:%02d", seconds % kSecondsPerHour / kSecondsPerMinute,
                      seconds % kSecondsPerMinute);
}

std::string FormatTime(int seconds) {
    return formatText("%02d:%s", seconds % kSecondsPerDay / kSecondsPerHour, FormatTimeMinute(seconds));
}

std::string FormatTimeSpace(int64_t seconds) {
    // 90061 seconds are a day, an hour, a minute and a second, and the second is dropped.
    return formatText("%d|%d|%d", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour,
                      seconds % kSecondsPerHour / kSecondsPerMinute);
}

Color GetColorByQuality(int quality) {
    constexpr std::array<Color, 4> kColors{{{119, 136, 153}, {0, 255, 0}, {0, 0, 255}, {255, 0, 255}}};
    // Qualities count from 1, the array from 0.
    return quality >= 1 && quality <= std::ssize(kColors) ? kColors[quality - 1] : colors::kBlack;
}

std::string GetFrameByQuality(int quality) {
    constexpr std::array kFrames{"ui/common/pic_cardbox_gray.png", "ui/common/pic_cardbox_green.png",
                                 "ui/common/pic_cardbox_blue.png"};
    // Quality 4 has a colour of its own above but shares this frame with everything outside 1 to
    // 3.
    return quality >= 1 && quality <= std::ssize(kFrames) ? kFrames[quality - 1]
                                                          : "ui/common/pic_cardbox_red.png";
}

std::string subString(std::string_view text, size_t from, size_t count) {
    // substr throws when it starts past the end, so `from` is held to the size.
    return std::string(text.size() > kLongestUncut ? text.substr(std::min(from, text.size()), count) : text);
}

std::string subString(std::string_view text) {
    // A text of 25 bytes becomes its first 18 and three dots.
    return subString(text, 0, kShortenedLength) + (text.size() > kLongestUncut ? "..." : "");
}

std::vector<std::string> parseUTF(std::string_view text) {
    std::vector<std::string> characters;
    // Starting at 1 lets a stray first byte stand alone and keeps every step above 0, so the loop
    // ends.
    size_t length = 1;
    for (size_t start = 0; start < text.size(); start += length) {
        // A byte that starts no character takes the length of the character before it.
        if (const size_t own = characterLength(text[start])) length = own;
        characters.emplace_back(text.substr(start, length));
    }
    return characters;
}

void StringSplit(std::string_view text, char separator, std::vector<std::string>& out) {
    // This destroys the old fields first, so `text` must not point into one of them.
    out.clear();
    for (size_t start = text.starts_with(separator) ? 1 : 0; start < text.size();) {
        // Without a further separator the length reaches past the end, and substr cuts it.
        // ",a,,b," gives "a", an empty field and "b".
        start += out.emplace_back(text.substr(start, text.find(separator, start) - start)).size() + 1;
    }
}

bool ParsePayCase(const std::string& text) {
    rapidjson::Document document;
    // The iterative parser keeps deeply nested input from using up the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        MyLog::d("GetParseError %s\n", rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    // The member must be known to exist before it is indexed, because rapidjson asserts on a
    // missing one.
    if (!document.IsObject() || !document.HasMember("status")) return false;
    const auto& status = document["status"];
    // GetInt needs a value that IsInt accepts, so a status given as the text "1" yields false.
    return status.IsInt() && status.GetInt() == 1;
}

}  // namespace tarno::util
