/*
 * The test takes the two JSON blocks out of the guide's section on adding a level, writes them as
 * a scene and a configuration, and plays the result. ExampleBlocks cuts the blocks out, and their
 * order decides which file each becomes. The content must pass the checker before the game is
 * launched on it.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/game_test.h"
#include "tests/support/source_folder.h"
#include "tools/check_content/content_check.h"

namespace Testing {
namespace {

/// The blocks of JSON in the section of the content guide that shows how to add a level, in their order.
std::vector<std::string> ExampleBlocks() {
    std::ifstream file(SourceFolder() + "/docs/content.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string page = text.str();
    const size_t section = page.find("\n## Adding a level\n");
    // Starting one past the section's own newline keeps this search from finding the same heading
    // again. In a last section it gives npos, and the loop then runs until no fence is left.
    const size_t end = page.find("\n## ", section + 1);
    std::vector<std::string> blocks;
    for (size_t at = page.find("```json\n", section); at < end; at = page.find("```json\n", at)) {
        // The opening fence with its newline is 8 characters long.
        at += 8;
        const size_t close = page.find("\n```", at);
        blocks.push_back(page.substr(at, close - at));
        at = close + 4;
    }
    return blocks;
}

class ExampleLevelTest : public GameTest {};

TEST_F(ExampleLevelTest, TheGuidesDeskIsAcceptedAndWonByTouches) {
    const std::vector<std::string> blocks = ExampleBlocks();
    ASSERT_EQ(blocks.size(), 2U) << "the scene and its configuration";
    content.Write("levels/desk.json", blocks[0]);
    content.Write("config/levels/desk.json", blocks[1]);
    content.Write(
        "templates/managers/level_manager.json",
        R"({"name": "LevelManager", "LevelManager": {"_configs": ["config/levels/boy_room", "config/levels/desk"]}})");

    EXPECT_EQ(Tools::CheckContent({content.Path(), SourceFolder() + "/content"}).errors, 0);

    Launch();
    Play("level 13");
    Play("until state Playing");
    EXPECT_EQ(Play("status")["scene"], "levels/desk");
    Play("solve");
    EXPECT_EQ(Play("status")["state"], "Win");
}

}  // namespace
}  // namespace Testing
