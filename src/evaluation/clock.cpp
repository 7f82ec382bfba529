/*
 * Gives the steady milliseconds from std::chrono::steady_clock, and the local date and time of day
 * from system_clock, broken down with localtime_r.
 */
#include "evaluation/clock.h"

#include <chrono>
#include <ctime>

namespace zapis {

std::int64_t SystemClock::SteadyMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LocalDateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // The tm fields count years from 1900 and months from 0, so the lines below shift them.
    localtime_r(&seconds, &local);
    LocalDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    // The milliseconds come from the same `now` as the seconds, so the two agree.
    result.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return result;
}

} // namespace zapis
