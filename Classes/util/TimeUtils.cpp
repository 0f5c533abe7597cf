/*
 * Turns the engine's wall clock into local dates and times of day by way of localTime.
 */
#include "util/TimeUtils.h"

#include "engine/core/Clock.h"
#include "util/MyLog.h"

namespace tarno::TimeUtils {

std::tm localTime(int64_t epochSeconds) {
    const std::time_t moment = epochSeconds;
    std::tm local{};
    // Fills a struct of the caller's, where localtime would share one buffer among threads.
    localtime_r(&moment, &local);
    return local;
}

void getDayTime() {
    MyLog::d("millSecond :%ld", engine::wallclock::milliseconds());
}

std::string get_time_now() {
    const std::tm now = localTime(engine::wallclock::seconds());
    // tm_year counts from 1900 and tm_mon from 0.
    return formatText("%d-%02d-%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

int getTimeNow() {
    const std::tm now = localTime(engine::wallclock::seconds());
    return now.tm_hour * kSecondsPerHour + now.tm_min * kSecondsPerMinute + now.tm_sec;
}

}  // namespace tarno::TimeUtils
