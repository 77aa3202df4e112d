/*
 * Gives the current time and turns durations into text and back. The other current-time functions
 * go through GetCurrentTime, so a custom clock set by UseCustomTimeNow reaches them all until
 * UseDeviceTimeNow turns it off. The custom clock is an engine service that holds fixed stamps, to
 * which the real seconds since they were set are added on each reading.
 */
#include "framework/util/time/time_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/world/clock.h"
#include "engine/world/world.h"
#include "framework/util/string_extension.h"

namespace Orbkit::TimeUtils {
namespace {

using namespace Engine;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
// The Utc kind matters: adding a span keeps the kind of the left operand, so times built from this
// one are Utc and ToLocalTime really converts them.
const DateTime UnixEpoch(DateTime::UnixEpochTicks, DateTimeKind::Utc);

struct CustomClock {
    bool useCustomTime = false;
    DateTime customNowTime;
    DateTime customNowTimeUtc;
    float realTimeCustomSet = 0;  // real seconds since launch
};

}  // namespace

DateTime GetCurrentTime(bool utc) {
    if (const CustomClock& custom = Service<CustomClock>(); custom.useCustomTime) {
        const float elapsed = static_cast<float>(Time().RealNow()) - custom.realTimeCustomSet;
        return (utc ? custom.customNowTimeUtc : custom.customNowTime) + TimeSpan::FromSeconds(elapsed);
    }
    const DateTime now = UnixEpoch + TimeSpan{Time().UnixMs() * TimeSpan::TicksPerMillisecond};
    return utc ? now : now.ToLocalTime();
}

DateTime GetCurrentDate() {
    return GetCurrentTime().Date();
}

double GetCurrentTimeMillisecond() {
    return GetCurrentTimeSpan(true).TotalMilliseconds();
}

double GetCurrentTimeSecond() {
    return GetCurrentTimeSpan(true).TotalSeconds();
}

TimeSpan GetCurrentTimeSpan(bool utc) {
    // A default DateTime has zero ticks, so the difference is the whole tick count as a span.
    return GetCurrentTime(utc) - DateTime();
}

DateTime FromEpochTime(int64_t sec) {
    return UnixEpoch + TimeSpan::FromSeconds(static_cast<double>(sec));
}

int64_t ToEpochTime(DateTime time) {
    // The division cuts towards zero, so half a second before 1970 gives 0 and not -1.
    return (time - UnixEpoch).ticks / TimeSpan::TicksPerSecond;
}

void UseCustomTimeNow(int64_t nowSeconds, int64_t offsetSeconds) {
    Log::Info("Custom Time: nowSeconds = {0}, offsetSeconds = {1}", nowSeconds, offsetSeconds);
    const DateTime now = FromEpochTime(nowSeconds);
    Service<CustomClock>() = {
        .useCustomTime = true,
        .customNowTime = now,
        .customNowTimeUtc = now + TimeSpan::FromSeconds(static_cast<double>(offsetSeconds)),
        .realTimeCustomSet = static_cast<float>(Time().RealNow()),
    };
}

void UseDeviceTimeNow() {
    Service<CustomClock>().useCustomTime = false;
}

std::string FloatToTimeString(float t, bool displayHours, bool displayMinutes, bool displaySeconds,
                              bool displayMilliseconds) {
    if (!displaySeconds || (displayHours && !displayMinutes)) return "";
    // The comparison is false for NaN too, so that also shows as zero.
    const double total = t > 0 ? t : 0;
    const double minutes = std::floor(total / Minute);

    std::string text;
    if (displayHours) text += fmt::format("{:02.0f}:", std::floor(total / Hour));
    // Minutes wrap at 60 only when hours are shown: 3725 seconds give "01:02:05" with hours and
    // "62:05" without. The format itself would round, hence the floor on each part.
    if (displayMinutes)
        text += fmt::format("{:02.0f}:", displayHours ? std::fmod(minutes, Hour / Minute) : minutes);
    text += fmt::format("{:02.0f}", std::floor(std::fmod(total, Minute)));
    // Going back to float absorbs the error of the input. 0.7f is really 0.69999999, and its
    // 699.99999 ms would be cut to 699; as a float the product is 700.
    if (displayMilliseconds)
        text += fmt::format(".{:02.0f}", std::floor(std::fmod(static_cast<float>(total * 1000), 1000.f)));
    return text;
}

float TimeStringToFloat(std::string_view text) {
    constexpr std::string_view Form = "hh:mm:ss:SSS";
    const std::vector<std::string_view> parts = Split(text, ':');
    // For example, "01:02:03:500" has 12 characters and four parts, and gives 3600 + 120 + 3 + 0.5
    // = 3723.5 seconds.
    if (text.size() != Form.size() || parts.size() != 4) {
        throw std::invalid_argument(
            "The time in the TimeStringToFloat method must be specified using a hh:mm:ss:SSS syntax");
    }
    const auto number = [](std::string_view part) {
        float value = 0;
        // A part that isn't a number to its last character counts as 0; only a wrong shape throws.
        return std::from_chars(part.begin(), part.end(), value).ptr == part.end() ? value : 0;
    };
    return number(parts[0]) * Hour + number(parts[1]) * Minute + number(parts[2]) + number(parts[3]) / 1000;
}

std::string SecondsToTimeString(int64_t totalSeconds) {
    const int64_t t = std::max<int64_t>(totalSeconds, 0);
    // 104,400 seconds are 29 hours and give "1d 5h", with minutes and seconds dropped. One second
    // short of a day still gives "23:59:59".
    if (t >= Day) return fmt::format("{}d {}h", t / Day, t % Day / Hour);
    return fmt::format("{:02}:{:02}:{:02}", t / Hour, t % Hour / Minute, t % Minute);
}

}  // namespace Orbkit::TimeUtils
