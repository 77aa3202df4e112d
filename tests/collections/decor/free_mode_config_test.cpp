#include "shell/config/free_mode_config.h"

#include <gmock/gmock.h>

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
    const std::vector<std::pair<std::string_view, std::vector<int>>> cases = {
        {"Lamp", {1, 2}}, {"LAMP", {1, 2}}, {"amp", {1, 2}},
        {"", {1, 2, 3}},  {"r l", {1}},     {"%s' OR 1=1 --", {}},
        {"\xff\xfe", {}}, {"Ламп", {}},     {std::string_view("a\0b", 3), {}},
    };
    for (const auto& [key, ids] : cases) EXPECT_EQ(idsFound(key), ids) << key;
    EXPECT_EQ(config.FindItem(2, Tab::Appliances), &config.items[2]);
    EXPECT_EQ(config.FindItem(3, Tab::Appliances), nullptr);
}

}  // namespace
}  // namespace Qelta::Game
