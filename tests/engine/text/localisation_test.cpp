/*
 * Checks looking up texts by key in the current language, and what is logged and shown when a text
 * is missing or faulty. Tables are written as JSON to the test's content, and a Text component
 * with a key is spawned to watch language changes reach the screen.
 */
#include "engine/text/localisation.h"

#include "engine/ui/text.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalisationTest : public Testing::WorldTest {
protected:
    LocalisationTest() {
        content.Write("texts/a.json", R"({"TEST_LEVEL":
            {"English": "Level {0}", "Spanish": "Nivel {0}", "German": "Stufe {0}", "Russian": "Уровень {0}"}})");
    }
};

TEST_F(LocalisationTest, TextsFollowTheLanguageUntilCodeSetsThem) {
    Text& label = Spawn(R"({"name": "Label", "rect": {}, "Text": {"key": "TEST_LEVEL"}})").Get<Text>();
    int changes = 0;
    Texts().OnLanguageChanged.Add(label, [&] { ++changes; });

    Texts().SetLanguage(Language::Russian);
    // Choosing the current language again raises no event, hence one change.
    Texts().SetLanguage(Language::Russian);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(label.GetText(), "Уровень {0}");

    // Setting the text lets go of the key, so the next change of language leaves "Уровень 3"
    // standing. The value 99 is no known language and falls back to English.
    label.SetText(Localise("TEST_LEVEL", 3));
    Texts().SetLanguage(static_cast<Language>(99));
    EXPECT_EQ(label.GetText(), "Уровень 3");
    EXPECT_EQ(Localise("TEST_LEVEL", 3), "Level 3");
}

TEST_F(LocalisationTest, FaultsAreNamedAndEnglishStandsIn) {
    // The Spanish TEST_SHORT uses place {1} where English has {0}, and it has no German text, so
    // the English one is used. TEST_OTHER is in neither table and comes back as its own key.
    content.Write("texts/b.json", R"({
        "TEST_SHORT": {"English": "Hi {0}", "Spanish": "Hola {1}", "Russian": "Привет {0}"},
        "TEST_LEVEL": {"English": "", "Spanish": "", "German": "", "Russian": ""}})");
    Testing::CapturedErrors errors;
    Texts().SetLanguage(Language::German);
    Spawn(R"({"name": "Label", "rect": {}, "Text": {"key": "TEST_NONE"}})");

    EXPECT_EQ(Localise("TEST_SHORT", "Capy"), "Hi Capy");
    EXPECT_EQ(Localise("TEST_OTHER"), "TEST_OTHER");
    // ElementsAre fixes the number and order of the lines, so an extra or repeated error fails
    // too.
    EXPECT_THAT(errors.lines,
                ElementsAre(AllOf(HasSubstr("texts/b.json"), HasSubstr("TEST_SHORT"), HasSubstr("Spanish")),
                            HasSubstr("German"), HasSubstr("TEST_LEVEL"),
                            AllOf(HasSubstr("Label"), HasSubstr("TEST_NONE")), HasSubstr("TEST_OTHER")));
}

}  // namespace
}  // namespace Engine
