/*
 * Checks the conversions between seconds, dates and text, and the clock that supplies the current
 * time. The plain tests compare fixed inputs with exact results and need no world. The clock test
 * runs in a world whose clock stands at 10:00 UTC on 2 March 2026 and moves it by skipping, so its
 * results don't depend on the day of the run.
 */
#include "framework/util/time/time_utils.h"

#include <cstdlib>

#include "framework/prelude.h"
#include "framework/util/time/date_text.h"
#include "tests/support/world_test.h"

namespace Orbkit::TimeUtils {
namespace {

using Parts = DateTime::Parts;
using ClockTest = Testing::WorldTest;

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Without hours the minutes take them in, as
// 62:05, but without minutes 65 seconds give just 05. Hours without minutes, or minutes without
// seconds, give an empty text.
TEST(TimeTextTest, WritesDurations) {
    const std::pair<std::string, std::string_view> cases[] = {
        {FloatToTimeString(3725, true), "01:02:05"},
        {FloatToTimeString(3725), "62:05"},
        {FloatToTimeString(59.6f), "00:59"},
        {FloatToTimeString(-0.5f), "00:00"},
        {FloatToTimeString(65, false, false), "05"},
        {FloatToTimeString(61.25f, false, true, true, true), "01:01.250"},
        {FloatToTimeString(3725, true, false), ""},
        {FloatToTimeString(3725, true, true, false), ""},
        {SecondsToTimeString(90061), "1d 1h"},
        {SecondsToTimeString(3599), "00:59:59"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// The shape of the text is strict, its fields are not: one that isn't a number counts as zero, so
// 2 minutes and 5 seconds remain, which is 125.
TEST(TimeTextTest, ReadsOnlyTheOneForm) {
    EXPECT_FLOAT_EQ(TimeStringToFloat("01:02:05:250"), 3725.25f);
    EXPECT_FLOAT_EQ(TimeStringToFloat("1x:02:05:???"), 125);
    EXPECT_THROW(TimeStringToFloat("1:02:05:250"), std::invalid_argument);
    EXPECT_THROW(TimeStringToFloat("01:02:05.250"), std::invalid_argument);
}

TEST(DateTimeTest, KeepsToTheCalendar) {
    EXPECT_EQ(DateTime().GetParts(), Parts());
    EXPECT_EQ(FromEpochTime(0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(FromEpochTime(INT64_MAX).GetParts(), Parts({9999, 12, 31, 23, 59, 59, 999}));
    // The first of these is the calendar's first second, the next lies just before the epoch;
    // neither may be lost on the way there and back.
    for (const int64_t seconds : {-62'135'596'800, -1L, 1'772'445'601L})
        EXPECT_EQ(ToEpochTime(FromEpochTime(seconds)), seconds);

    // Only the hour and minute are given; the date and kind stay, and the seconds and milliseconds
    // drop to zero.
    const DateTime changed =
        ChangeTime(DateTime::FromParts({2024, 2, 29, 18, 45, 7, 9}, DateTimeKind::Local), 10, 0);
    EXPECT_EQ(changed.GetParts(), Parts({2024, 2, 29, 10}));
    EXPECT_EQ(changed.Kind(), DateTimeKind::Local);
    EXPECT_THROW(ChangeTime(changed, 24, 0), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts({2023, 2, 29}), std::out_of_range);
}

TEST_F(ClockTest, IsUtcUnlessAskedAndCanBeReplaced) {
    // In this notation the sign is reversed: -14 means 14 hours ahead of UTC, so 10:00 becomes
    // midnight of the next day.
    setenv("TZ", "EAST-14", 1);
    const ScopeGuard restore([] { unsetenv("TZ"); });
    EXPECT_EQ(GetCurrentTime().GetParts(), Parts({2026, 3, 2, 10}));
    EXPECT_EQ(GetCurrentTime(false).GetParts(), Parts({2026, 3, 3, 0}));
    EXPECT_EQ(GetCurrentDate().GetParts(), Parts({2026, 3, 2}));

    // The custom clock starts at 1000 when it is set, so the 5 seconds before don't count and the
    // 2 after give 1002, or 1062 in UTC. The device's clock has gone on beneath it, hence 7
    // seconds at the end.
    Time().Skip(5);
    UseCustomTimeNow(1000, 60);
    Time().Skip(2);
    EXPECT_EQ(ToEpochTime(GetCurrentTime(false)), 1002);
    EXPECT_EQ(ToEpochTime(GetCurrentTime()), 1062);
    UseDeviceTimeNow();
    EXPECT_EQ(GetCurrentTime().GetParts(), Parts({2026, 3, 2, 10, 0, 7}));
}

TEST(DateTextTest, WritesOneFormAndReadsTheCommonOnes) {
    const DateTime time = DateTime::FromParts({2026, 3, 2, 22, 5, 9}, DateTimeKind::Utc);
    EXPECT_EQ(DateText::Write(time), "2026-03-02 22:05:09");
    // With slashes the month comes first, with dots the day.
    for (const std::string_view text : {"2026-03-02 22:05:09", "3/2/2026 10:05:09 PM", "03/02/2026 22:05:09",
                                        "02.03.2026 22:05:09", "2026-03-02T22:05:09Z"}) {
        EXPECT_EQ(DateText::Read(text), time) << text;
    }
    EXPECT_EQ(DateText::Read("3/2/2026 12:00:00 AM")->GetParts(), Parts({2026, 3, 2}));
    EXPECT_EQ(DateText::Read("2026-03-02")->Kind(), DateTimeKind::Utc);
    // A date that the calendar lacks is refused, not moved to the next valid one, and so is an
    // hour of 13 beside PM.
    for (const std::string_view text :
         {"", "yesterday", "2026-02-30 10:00:00", "13/13/2026", "12345-1-1", "3/2/2026 13:00:00 PM"}) {
        EXPECT_FALSE(DateText::Read(text)) << text;
    }
}

}  // namespace
}  // namespace Orbkit::TimeUtils
