/*
 * Prepares temporary folders, launches the game on them and passes commands to it.
 */
#include "tests/support/game_test.h"

#include <nlohmann/json.hpp>

#include "tests/support/source_folder.h"

namespace Testing {

GameTest::GameTest() {
    options.dataFolder = data.Path();
    options.contentFolders = {content.Path(), SourceFolder() + "/tests/content", SourceFolder() + "/content"};
    options.wallStartMs = 1'772'445'600'000;  // 2026-03-02T10:00:00Z
}

void GameTest::Launch() {
    // `emplace` destroys a running session before it makes the new one, so the two never use the
    // data folder together. File faults stay under the test's control across launches.
    session.emplace(options, Playtest::Session::Drawing::OnDemand, [this](Engine::World& world) {
        world.Install<Platform::Files, FaultyFiles>(data.Path(), fileFaults);
    });
}

void GameTest::CloseGiftNotice() {
    const Engine::Json status = Play("status");
    for (const auto& view : status["views"]) {
        // Tapping a popup that isn't open would fail and so throw; hence the look at the open
        // views first.
        if (view.get<std::string>().starts_with("Popup/StartLevelGiftPopup")) {
            Play("tap StartLevelGiftPopup._closeButton");
            return;
        }
    }
}

Engine::Json GameTest::Play(std::string_view command) {
    Engine::Json answer = session.value().Answer(command);
    if (answer.contains("error"))
        throw std::runtime_error(std::string(command) + ": " + answer["error"].dump());
    return answer;
}

}  // namespace Testing
