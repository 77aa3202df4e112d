#pragma once

#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "tests/support/faulty_files.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/session.h"

namespace Testing {

/// A test of the whole game, launched as for a player and driven by the commands of `playtest`.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Quits the game if it runs, and launches it with `options` as they are now.
    void Launch();
    /// Runs a command and returns its answer. If it fails, this throws, which ends the test.
    Engine::Json Play(std::string_view command);
    /// Closes the notice of the pet's gift that a level may open as it starts, which pauses it.
    void CloseGiftNotice();

    TempFolder content;  ///< searched before the tests' content and the game's
    TempFolder data;
    FileFaults fileFaults;  ///< for the data folder
    App::LaunchOptions options;
    std::optional<Playtest::Session> session;
};

}  // namespace Testing
