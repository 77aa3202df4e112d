#include "app/launch.h"

#include <gmock/gmock.h>

#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "tests/support/captured_errors.h"
#include "tests/support/source_folder.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace Testing {
namespace {

using namespace Engine;

/// The launch as the windowed game has it: the display is asked for last, since its window is still being
/// made on another thread, and the renderer has no context until then.
class LaunchTest : public testing::Test {
protected:
    LaunchTest() {
        options.dataFolder = data.Path();
        options.contentFolders = {content.Path(), SourceFolder() + "/content"};
    }

    /// Launches and quits, and notes what the world held when the display was asked for, if it was.
    void Launch() {
        const auto equip = [](World& world) {
            world.Install<Renderer>(Renderer::ContextComing()).ExpectViewport({270, 480});
        };
        App::Launch launch(options, equip, [&]() -> Platform::Desktop::Display& {
            held.emplace();
            if (Service<Renderer>().IsRasterisingAhead()) held->emplace_back("drawings on their way");
            if (World::Current().Find<Platform::Device>()) held->emplace_back("a device");
            if (!Service<Scenes>().ActiveName().empty()) held->emplace_back("a live scene");
            return display;
        });
        if (!Service<Scenes>().ActiveName().empty())
            held->emplace_back("then " + Service<Scenes>().ActiveName());
        launch.Quit();
    }

    TempFolder content;
    TempFolder data;
    App::LaunchOptions options;
    Platform::Desktop::Display display;
    std::optional<std::vector<std::string>> held;
};

TEST_F(LaunchTest, TheFirstSceneIsReadAndItsDrawingsRasterisedBeforeThePlatformIsThere) {
    Launch();
    EXPECT_THAT(held.value(), ElementsAre("drawings on their way", "then Initialize"));
}

TEST_F(LaunchTest, AFirstSceneThatCantBeReadIsReportedAndTheGameStartsWithout) {
    content.Write("scenes/Broken.json", R"({"children": [{"name": "Eye", "Camera": {}})");
    options.scene = "Broken";
    const CapturedErrors errors;
    Launch();
    EXPECT_THAT(held.value(), ElementsAre());
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("scenes/Broken.json")));
}

// The display may be a window that can't be made: its error comes after these.
TEST_F(LaunchTest, ADataFolderOrSceneOfNoUseFailsTheLaunchBeforeTheDisplayIsAskedFor) {
    data.Write("taken", "a file");
    const struct {
        std::string dataFolder;
        std::string scene;
        const char* why;
    } cases[] = {
        {data.Path() + "/taken/save", "Initialize", "data folder"},
        {data.Path(), "Nowhere", "scenes/Nowhere.json"},
    };
    for (const auto& [dataFolder, scene, why] : cases) {
        options.dataFolder = dataFolder;
        options.scene = scene;
        try {
            Launch();
            ADD_FAILURE() << "the launch went on to " << scene;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(why));
        }
        EXPECT_FALSE(held) << scene;
    }
}

}  // namespace
}  // namespace Testing
