/*
 * Converts between tick counts, calendar parts, and local and universal time. Ticks count from the
 * start of year 1 while std::chrono's calendar counts from 1970, so OnUnixClock shifts the origin
 * before the calendar arithmetic and FromParts shifts it back afterwards. New values are built
 * through the DateTime constructor, which clamps them to the supported years.
 */
#include "framework/util/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/world/clock.h"

namespace Orbkit {
namespace {

using namespace std::chrono;
using TickCount = duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

sys_time<TickCount> OnUnixClock(int64_t ticks) {
    return sys_time<TickCount>(TickCount(ticks - DateTime::UnixEpochTicks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // At this bound, 315,537,897,600 seconds, the tick count is about 3.2e18. That fits in 64
    // bits, and so does its sum with the ticks of a DateTime, which is clamped only after the
    // addition.
    constexpr double Longest = static_cast<double>(DateTime::MaxTicks + 1) / TicksPerSecond;
    if (std::isnan(seconds)) return {};
    double whole = 0;  // kept apart, because a double can't count the ticks of many years
    const double fraction = std::modf(std::clamp(seconds, -Longest, Longest), &whole);
    // modf gives both parts the sign of the input: -1.5 splits into -1 and -0.5, which makes
    // -10,000,000 - 5,000,000 ticks.
    return {static_cast<int64_t>(whole) * TicksPerSecond + std::llround(fraction * TicksPerSecond)};
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)), _kind(kind) {}

DateTime DateTime::FromParts(const Parts& parts, DateTimeKind kind) {
    const auto within = [](int value, int min, int max) {
        if (value < min || value > max) throw std::out_of_range("there is no such date and time");
        return value;
    };
    const year_month month = year(within(parts.year, 1, 9999)) / within(parts.month, 1, 12);
    // The month's own length bounds the day, so 29 February passes for 2024 and throws for 2023.
    const int lastDay = static_cast<int>(static_cast<unsigned>((month / last).day()));
    const sys_time<TickCount> time = sys_days(month / within(parts.day, 1, lastDay)) +
                                     hours(within(parts.hour, 0, 23)) + minutes(within(parts.minute, 0, 59)) +
                                     seconds(within(parts.second, 0, 59)) +
                                     milliseconds(within(parts.millisecond, 0, 999));
    return DateTime(UnixEpochTicks + time.time_since_epoch().count(), kind);
}

DateTime::Parts DateTime::GetParts() const {
    // floor goes to the earlier day even for counts below zero. One tick before 1970 gives 31
    // December 1969 at 23:59:59.999; truncation would give 1 January and a negative time of day.
    const sys_days midnight = floor<days>(OnUnixClock(_ticks));
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<milliseconds>(OnUnixClock(_ticks) - midnight));
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(time.hours().count()),
        .minute = static_cast<int>(time.minutes().count()),
        .second = static_cast<int>(time.seconds().count()),
        .millisecond = static_cast<int>(time.subseconds().count()),
    };
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const int offset =
        Engine::Clock::UtcOffset(floor<seconds>(OnUnixClock(_ticks)).time_since_epoch().count());
    return DateTime(_ticks + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset belongs to the instant that is sought, so a first guess has to find it.
    const int64_t localSeconds = (_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Say the zone goes from +1 h to +2 h at 01:00 UTC. Local 01:30, read as if it were UTC, gives
    // +2 h and so a guess of 23:30 the day before; the offset there is +1 h, and the result is
    // 00:30 UTC.
    const int offset = Engine::Clock::UtcOffset(localSeconds - Engine::Clock::UtcOffset(localSeconds));
    return DateTime(_ticks - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTimeExtension::ChangeTime(DateTime dateTime, int hours, int minutes, int seconds,
                                       int milliseconds) {
    // Ticks below a millisecond are lost here, and FromParts throws for an hour such as 24.
    const DateTime::Parts date = dateTime.GetParts();
    return DateTime::FromParts({date.year, date.month, date.day, hours, minutes, seconds, milliseconds},
                               dateTime.Kind());
}

}  // namespace Orbkit
