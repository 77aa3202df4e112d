/*
 * Checks how the catalogue finds things: Search looks in one tab for a part of a name, whatever
 * its case, and FindItem needs both the id and the tab. The first test fills a catalogue by hand.
 * The second adds a translated title and switches the language to see which names match.
 */
#include "shell/config/free_mode_config.h"

#include <gmock/gmock.h>

#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

using Tab = FreeModeConfig::ItemTab;

TEST(FreeModeConfigTest, TheSearchIgnoresCaseAndTakesAnyText) {
    FreeModeConfig config;
    config.items = {{.name = "Floor lamp", .id = 1, .tab = Tab::Deco},
                    {.name = "Lamp", .id = 2, .tab = Tab::Deco},
                    {.name = "Lamp", .id = 2, .tab = Tab::Appliances},
                    {.name = "Rug", .id = 3, .tab = Tab::Deco}};
    const auto idsFound = [&](std::string_view key) {
        std::vector<int> ids;
        for (const auto* item : config.Search(Tab::Deco, key)) ids.push_back(item->id);
        return ids;
    };
    // "r l" matches across the space in "Floor lamp". Quotes, format signs, broken UTF-8 and a
    // zero byte inside the key are plain text that matches nothing.
    const std::vector<std::pair<std::string_view, std::vector<int>>> cases = {
        {"Lamp", {1, 2}}, {"LAMP", {1, 2}}, {"amp", {1, 2}},
        {"", {1, 2, 3}},  {"r l", {1}},     {"%s' OR 1=1 --", {}},
        {"\xff\xfe", {}}, {"Ламп", {}},     {std::string_view("a\0b", 3), {}},
    };
    for (const auto& [key, ids] : cases) EXPECT_EQ(idsFound(key), ids) << key;
    // Id 2 occurs in two tabs, so the id alone would be ambiguous. Comparing addresses shows that
    // the catalogue's own entry comes back and not a copy.
    EXPECT_EQ(config.FindItem(2, Tab::Appliances), &config.items[2]);
    EXPECT_EQ(config.FindItem(3, Tab::Appliances), nullptr);
}

class FreeModeTitlesTest : public Testing::WorldTest {
protected:
    FreeModeTitlesTest() {
        // Written in the constructor, so the table is there before a test asks for a title.
        content.Write("texts/things.json", R"({"TEST_SOFA":
            {"English": "Sofa", "Spanish": "Sofá", "German": "Sofa", "Russian": "Диван"}})");
    }
};

TEST_F(FreeModeTitlesTest, TheSearchFindsAThingByItsNameInThePlayersLanguage) {
    FreeModeConfig config;
    config.items = {{.name = "Sofa", .title = {"TEST_SOFA"}, .id = 1, .tab = Tab::Furniture},
                    {.name = "Chair", .id = 2, .tab = Tab::Furniture}};
    const auto found = [&](std::string_view key) { return config.Search(Tab::Furniture, key).size(); };
    EXPECT_EQ(found("ДИВАН"), 0u);
    Texts().SetLanguage(Language::Russian);
    EXPECT_EQ(found("ДИВАН"), 1u);
    EXPECT_EQ(found("иван"), 1u);
    EXPECT_EQ(found("sofa"), 1u) << "the catalogue's own name is always matched";
    Texts().SetLanguage(Language::Spanish);
    // Ignoring case has to cover accented letters too: Á must match the á of the Spanish title.
    EXPECT_EQ(found("SOFÁ"), 1u);
    EXPECT_EQ(found("Диван"), 0u);
}

}  // namespace
}  // namespace Qelta::Game
