/*
 * Checks that hand-written JSON output matches what nlohmann's dump gives. The first test passes
 * awkward strings and doubles through the static append functions and compares each result with
 * the library's dump; the second drives a writer through nested containers, skipped values and a
 * reuse after Clear, and compares the finished text with a literal.
 */
#include "engine/content/json_writer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/json.h"

namespace Engine {
namespace {

// Lines and records written by hand are read beside those that the library wrote, so each must come out
// byte for byte as the library's dump of the same value.
TEST(JsonWriter, WritesTextAndNumbersAsTheLibraryDumpsThem) {
    // The string with a nul inside gives its length, 12, because the constructor that takes a bare
    // pointer would stop at the nul. The later entries are malformed UTF-8: stray, cut short,
    // surrogate, overlong and beyond U+10FFFF.
    const std::string texts[] = {"",
                                 "plain",
                                 "quote \" and \\ backslash",
                                 "\b\f\n\r\t",
                                 std::string("\x01\x1f\x7f", 3),
                                 std::string("nul \0 inside", 12),
                                 "café, привет, 🦫",
                                 "\xff broken",
                                 "cut short \xe2\x82",
                                 "\xed\xa0\x80",
                                 "\xc0\xaf overlong",
                                 "\xf4\x90\x80\x80 beyond"};
    for (const std::string& text : texts) {
        std::string written;
        JsonWriter::AppendString(written, text);
        // The replace handler is needed here: dump's default handler throws on invalid UTF-8.
        EXPECT_EQ(written, Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)) << text;
    }
    const double numbers[] = {0,         -0.0,      0.0004,        0.015,  1e-5,
                              0.1 + 0.2, 1.5,       100,           1e15,   1e16,
                              1e21,      -2.5e-300, 123456789.125, 5e-324, std::numeric_limits<double>::max(),
                              NAN,       INFINITY,  -INFINITY};
    for (const double number : numbers) {
        std::string written;
        JsonWriter::AppendNumber(written, number);
        EXPECT_EQ(written, Json(number).dump()) << number;
    }
}

TEST(JsonWriter, NestsClosesAndFillsWhatWasLeftWithoutAValue) {
    JsonWriter writer;
    for (int round = 0; round < 2; ++round) {  // the second reuses the memory of the first
        writer.Clear();
        writer.BeginObject();
        writer.Key("a long key that the next value must not inherit");
        writer.BeginArray();
        writer.Slot();
        writer.Integer(std::numeric_limits<int64_t>::min());
        writer.Slot();
        writer.Slot();
        writer.Bool(false);
        writer.Slot();
        writer.BeginObject();
        // Three containers are open here, so closing to depth 1 ends the empty object and the
        // array and leaves the root object open for more keys.
        writer.CloseTo(1);
        // A key followed by another key gets null, as does a slot followed by another slot.
        writer.Key("b");
        writer.Key("c");
        writer.String(round == 0 ? "a longer text than the second round's" : "short");
        EXPECT_EQ(writer.Depth(), 1u);
        EXPECT_EQ(writer.Finish(), R"({"a long key that the next value must not inherit":)"
                                   R"([-9223372036854775808,null,false,{}],"b":null,"c":)" +
                                       std::string(round == 0 ? R"("a longer text than the second round's"})"
                                                              : R"("short"})"));
    }
    writer.Clear();
    EXPECT_EQ(writer.Finish(), "null");
}

}  // namespace
}  // namespace Engine
