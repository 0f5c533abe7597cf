#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// The local date and time of day.
namespace tarno::TimeUtils {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

std::tm localTime(int64_t epochSeconds);
/// Writes the clock to the debug log.
void getDayTime();
/// Today, as 2024-01-31.
std::string get_time_now();
/// The seconds since midnight.
int getTimeNow();

}  // namespace tarno::TimeUtils
