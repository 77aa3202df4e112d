#pragma once

#include <compare>
#include <cstdint>

namespace Orbkit {

/// A duration, in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    /// To the nearest tick, and no longer than the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 24 * 60 * 60); }

    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    auto operator<=>(const TimeSpan&) const = default;

    int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time of the years 1 to 9999, in ticks since they began; anything outside is taken to the
/// nearer end. Comparing and subtracting pay no heed to the kind.
class DateTime {
public:
    struct Parts {
        int year = 1, month = 1, day = 1;
        int hour = 0, minute = 0, second = 0, millisecond = 0;

        bool operator==(const Parts&) const = default;
    };

    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
    static constexpr int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

    /// The minimum date.
    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throws `std::out_of_range` if there is no such date or time of day.
    static DateTime FromParts(const Parts& parts, DateTimeKind kind = DateTimeKind::Unspecified);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    Parts GetParts() const;
    /// Midnight at the start of the day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    /// The same instant in the device's time zone. An unspecified kind counts as UTC.
    DateTime ToLocalTime() const;
    /// The same instant in UTC. An unspecified kind counts as local.
    DateTime ToUniversalTime() const;

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks, _kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.ticks, _kind); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline namespace DateTimeExtension {

/// The same day and kind, at another time of day.
DateTime ChangeTime(DateTime dateTime, int hours, int minutes, int seconds = 0, int milliseconds = 0);

}  // namespace DateTimeExtension
}  // namespace Orbkit
