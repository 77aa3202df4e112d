/*
 * Feeds taps, text and keys to a text field from the kit template, and checks its focus, its
 * events, its limit and the part of the text it shows. Write and Press each run frames, so the
 * field has handled one input before the next arrives.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "tests/support/fingers.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using Testing::Tap;

class TextFieldTest : public Testing::WorldTest {
protected:
    void Write(const std::string& text) {
        Input().FeedText(text);
        RunFrames();
    }

    void Press(Key key) {
        Input().FeedKey(key);
        RunFrames();
    }

    TextField& field = *Spawn(R"({"name": "Canvas", "rect": {}, "Canvas": {}, "children": [
        {"template": "templates/kit/text_field", "TextField": {"maxLength": 40}}]})")
                            .FindInChildren<TextField>();
};

TEST_F(TextFieldTest, TakesTheKeyboardFromATapUntilEnterOrATouchElsewhere) {
    std::vector<std::string> heard;
    field.OnSubmit.Add(field, [&](const std::string& text) { heard.push_back("submit " + text); });
    field.OnFocusLost.Add(field, [&](const std::string& text) { heard.push_back("left " + text); });

    Write("unheard");
    EXPECT_TRUE(Named("Placeholder").IsActive());
    Tap(field.Self().Position());
    Press(Key::Backspace);
    // The line break isn't kept, so the Backspace that follows removes the last letter, two bytes
    // in UTF-8, and leaves three.
    Write("коты\n");
    Press(Key::Backspace);
    Press(Key::Enter);
    Write("unheard");
    EXPECT_FALSE(Named("Placeholder").IsActive());

    Tap(field.Self().Position());
    Write("!");
    Tap({10, 10});
    // The second tap finds the field without focus and must not report the loss again.
    Tap({10, 10});
    EXPECT_THAT(heard, testing::ElementsAre("submit кот", "left кот", "left кот!"));
}

TEST_F(TextFieldTest, ALongTextStopsAtTheLimitAndShowsItsEnd) {
    Tap(field.Self().Position());
    // Makes 41 characters for a limit of 40. Counted in bytes, the accented letters would not both
    // fit.
    Write(std::string(38, 'W') + "ñüx");

    const auto& label = Named("Label").Get<Text>();
    EXPECT_EQ(field.GetText(), std::string(38, 'W') + "ñü");
    EXPECT_TRUE(label.GetText().ends_with("Wñü"));
    EXPECT_FALSE(label.IsClipped());
    EXPECT_TRUE(Named("Caret").IsActive());
    EXPECT_TRUE(field.GetRect().Contains(Named("Caret").Position()));
}

}  // namespace
}  // namespace Engine
