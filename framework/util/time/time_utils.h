#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/util/time/date_time.h"

/// The wall clock, which a custom one can replace, and durations as texts.
namespace Orbkit::TimeUtils {

DateTime GetCurrentTime(bool utc = true);
/// Today's midnight in UTC.
DateTime GetCurrentDate();

// These three count from the minimum date; the first two to the time in UTC.
double GetCurrentTimeMillisecond();
double GetCurrentTimeSecond();
TimeSpan GetCurrentTimeSpan(bool utc = false);

DateTime FromEpochTime(int64_t sec);
/// Whole seconds since 1970 began, whatever the time's kind.
int64_t ToEpochTime(DateTime time);

/// From now on local time runs on from `nowSeconds` after 1970 began, and UTC is `offsetSeconds` later.
void UseCustomTimeNow(int64_t nowSeconds, int64_t offsetSeconds);
void UseDeviceTimeNow();

/// `t` seconds as [[hh:]mm:]ss[.ms], each part cut off and not rounded; "" for any other choice of parts.
/// Less than nothing shows as nothing.
std::string FloatToTimeString(float t, bool displayHours = false, bool displayMinutes = true,
                              bool displaySeconds = true, bool displayMilliseconds = false);
/// The seconds of "hh:mm:ss:SSS". Throws `std::invalid_argument` for a text of another shape.
float TimeStringToFloat(std::string_view text);
/// "1d 5h" from a day on, else "hh:mm:ss".
std::string SecondsToTimeString(int64_t totalSeconds);

}  // namespace Orbkit::TimeUtils
