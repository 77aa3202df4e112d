/*
 * Checks how text is broken into lines, shrunk to its box, aligned and measured. Most checks call
 * TextLayout directly through Set(); the last goes through a Text component, to see that the
 * preferred sizes it reports agree with the layout it then makes.
 */
#include "engine/text/text_layout.h"

#include "engine/ui/text.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using TextLayoutTest = Testing::WorldTest;

TextLayout Set(std::string_view text, Vec2 size, const TextStyle& style = {}) {
    TextLayout layout;
    layout.Set(text, style, {Vec2(0), size});
    return layout;
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenAdmitsThatItDoesNotFit) {
    // Text starts at size 48 and may shrink to 34. Wrapping comes first: a box 240 by 200 takes
    // two lines unshrunk, but 320 by 60 has no height for a second line and shrinks to one. At 180
    // by 60 even the smallest size needs two lines, so it doesn't fit. A box of zero sets no
    // limit, and bytes that are not valid UTF-8 still give a line.
    const struct {
        const char* text;
        Vec2 box;
        int lines;
        bool shrinks, fits;
    } cases[] = {
        {"Tidy up the room", {600, 60}, 1, false, true}, {"Tidy up the room", {240, 200}, 2, false, true},
        {"Tidy up the room", {320, 60}, 1, true, true},  {"Tidy up the room", {180, 60}, 2, true, false},
        {"Einstellungen", {260, 200}, 1, true, true},  // rather than cut the word
        {"Einstellungen", {140, 200}, 2, true, false},   {"Убери комнату", {240, 200}, 2, false, true},
        {"one\n\nthree", {0, 0}, 3, false, true},        {"", {1, 1}, 1, false, true},
        {"\xff\xd0", {200, 60}, 1, false, true},
    };
    for (const auto& [text, box, lines, shrinks, fits] : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", text, box.x));
        const TextLayout layout = Set(text, box);
        EXPECT_EQ(layout.lineCount, lines);
        EXPECT_EQ(layout.fontSize < 48, shrinks);
        EXPECT_GE(layout.fontSize, 34);
        EXPECT_EQ(layout.fits, fits);
    }
}

TEST_F(TextLayoutTest, AlignsLinesWithoutTheirTrailingBlanksAndKerns) {
    const TextLayout right = Set("Hello there", {200, 400}, {.align = TextAlign::TopRight});
    // Character 4 is the "o" that ends the first line. It touches the right edge at 200, so the
    // blank after it takes no part in the alignment.
    EXPECT_NEAR(right.characters[4].origin.x + right.characters[4].advance, 200, 0.01);
    EXPECT_NEAR(right.end.x, 200, 0.01);
    EXPECT_NEAR(right.characters[0].origin.y, 354, 2);

    const TextLayout centred = Set("H", {200, 100});
    // Equal gaps on both sides make the start and the end of the line add up to the width of the
    // box.
    EXPECT_NEAR(centred.characters[0].origin.x + centred.end.x, 200, 0.01);
    EXPECT_NEAR(centred.end.y, 50 - 17, 1);

    // Kerning draws A and V together by more than one pixel.
    EXPECT_LT(Set("AV", {}).extent.x, Set("A", {}).extent.x + Set("V", {}).extent.x - 1);
}

TEST_F(TextLayoutTest, ATextFitsItsPreferredSizeUnshrunk) {
    Text& text =
        Spawn(R"({"name": "T", "rect": {}, "Text": {"text": "Drag the toys into the box"}})").Get<Text>();
    // The preferred width holds the text on one line, while 300 makes it wrap. The height has to
    // be asked for with the same width, since it depends on the number of lines.
    for (const float width : {text.PreferredWidth(), 300.f}) {
        text.GetRect().SetSize({width, text.PreferredHeight(width)});
        EXPECT_FALSE(text.IsClipped());
        EXPECT_EQ(text.Layout().fontSize, 48);
        EXPECT_EQ(text.Layout().lineCount > 1, width == 300);
    }
}

}  // namespace
}  // namespace Engine
