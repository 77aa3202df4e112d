/*
 * Reads the world's clock and converts between instants and text. An instant is moved by an offset
 * into a local time to be shown, and moved back when text is read. The JSON codec at the end
 * shares the format and helpers with the parser, so a written time can be read back.
 */
#include "services/publisher/core/v_time.h"

#include <cmath>
#include <sstream>

#include <date/date.h>

#include "engine/world/clock.h"

namespace Vessa {

using namespace Engine;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

constexpr const char* DateFormat = "%F";
constexpr const char* TimeFormat = "%F %T%Ez";

// With an offset of 3600, instant 0 becomes 01:00:00 on 1 January 1970.
date::local_seconds InZone(int64_t unixSeconds, int offsetSeconds) {
    return date::local_seconds(seconds(unixSeconds + offsetSeconds));
}

// The device's offset at that instant counts here, not `time.offsetSeconds`. `floor` rounds down,
// so a local time one second before 1970 falls on day -1.
date::local_days LocalDate(VDateTime time) {
    return date::floor<date::days>(InZone(time.unixSeconds, Clock::UtcOffset(time.unixSeconds)));
}

template <class... Parts>
bool Parse(const std::string& text, const char* format, Parts&... parts) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return static_cast<bool>(stream >> date::parse(std::string(format), parts...));
}

}  // namespace

int VDateTime::LocalDay() const {
    return LocalDate(*this).time_since_epoch().count();
}

int64_t VTime::CurrentTimeMillis() {
    return Time().UnixMs();
}

int64_t VTime::CurrentTimeSec() {
    return CurrentTimeMillis() / 1000;
}

int64_t VTime::CurrentTimeNano() {
    return std::llround(Time().RealNow() * std::nano::den);
}

VDateTime VTime::Now() {
    const int64_t now = CurrentTimeSec();
    return {now, Clock::UtcOffset(now)};
}

VDateTime VTime::UtcNow() {
    return {CurrentTimeSec()};
}

std::string VTime::DateToString(VDateTime time) {
    return date::format(std::locale::classic(), DateFormat, LocalDate(time));
}

std::optional<VDateTime> VTime::StringToDate(const std::string& text) {
    date::local_seconds local;
    minutes written{};
    const bool hasOffset = Parse(text, TimeFormat, local, written);
    // The full form is tried first, because the date form would also accept the start of such a
    // text and lose its time of day.
    if (!hasOffset && !Parse(text, DateFormat, local)) return std::nullopt;
    const int64_t shown = local.time_since_epoch().count();
    const int offset = hasOffset ? static_cast<int>(seconds(written).count()) : Clock::UtcOffset(shown);
    // "2026-03-02 11:00:00+01:00" shows 11:00 with an offset of 3600, so the instant is 10:00 UTC.
    return VDateTime{shown - offset, offset};
}

}  // namespace Vessa

void Engine::Codec<Vessa::VDateTime>::Read(const Source& source, Vessa::VDateTime& time) {
    const auto parsed = Vessa::VTime::StringToDate(source.Text());
    if (!parsed) source.Fail("expected a date");
    time = *parsed;
}

void Engine::Codec<Vessa::VDateTime>::Write(const Sink& sink, Vessa::VDateTime time) {
    const std::chrono::seconds offset(time.offsetSeconds);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // A local time knows no offset of its own, so `%Ez` needs the pointer; without it the stream
    // would fail.
    date::to_stream(text, Vessa::TimeFormat, Vessa::InZone(time.unixSeconds, time.offsetSeconds), nullptr,
                    &offset);
    sink.Text(text.view());
}
