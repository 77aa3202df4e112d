/*
 * Checks that Format() fills numbered places, and that it returns a pattern unchanged and logs one
 * error when a place can't be filled.
 */
#include "engine/text/pattern.h"

#include <gtest/gtest.h>

#include "tests/support/captured_errors.h"

namespace Engine {
namespace {

TEST(Pattern, FillsItsPlaces) {
    // D2 pads to two digits without cutting longer numbers or counting the sign, and "00" rounds
    // 29.5 to 30. An argument that itself contains "{1}" is not filled in again.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0:D2}:{1:D2}", 162, 5), "162:05"},
        {Format("{0:00}:{1:00}", 4.f, 29.5), "04:30"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{1} из {0}, {1}", 10, "три"), "три из 10, три"},
        {Format("{0} {1}", 0.1f, 3.0), "0.1 3"},
        {Format("{{{0}}}", std::string("{1}")), "{{1}}"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
}

TEST(Pattern, LeavesAndLogsAPlaceThatCannotBeFilled) {
    for (const char* pattern : {"a {1} b", "{0", "{}", "{x}", "{0:Q}", "{0:D999999999}"}) {
        // Made anew for each pattern, so the count starts from zero.
        Testing::CapturedErrors errors;
        EXPECT_EQ(Format(pattern, 7), pattern);
        EXPECT_EQ(errors.lines.size(), 1u) << pattern;
    }
}

}  // namespace
}  // namespace Engine
