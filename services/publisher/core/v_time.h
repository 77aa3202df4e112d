#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/content/codec.h"

namespace Vessa {

/// An instant, and how far ahead of UTC it is written. In JSON: "2026-03-02 11:00:00+01:00".
struct VDateTime {
    /// The date in the device's time zone, as days since 1970 began.
    int LocalDay() const;

    int64_t unixSeconds = 0;
    int offsetSeconds = 0;
};

/// The world's clock.
namespace VTime {

int64_t CurrentTimeMillis();
int64_t CurrentTimeSec();
/// Never goes back.
int64_t CurrentTimeNano();
VDateTime Now();
VDateTime UtcNow();

/// "yyyy-MM-dd", in the device's time zone.
std::string DateToString(VDateTime time);
/// Reads a time as JSON has it, or a date alone as its local midnight.
std::optional<VDateTime> StringToDate(const std::string& text);

constexpr int64_t DateSinceEpoch(int64_t unixMillis) {
    constexpr int64_t MillisPerDay = 86'400'000;
    return unixMillis / MillisPerDay;
}

}  // namespace VTime
}  // namespace Vessa

template <>
struct Engine::Codec<Vessa::VDateTime> {
    static void Read(const Source& source, Vessa::VDateTime& time);
    static void Write(const Sink& sink, Vessa::VDateTime time);
};
