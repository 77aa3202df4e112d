#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "levelplay/flow/general_game_manager.h"
#include "tests/support/game_test.h"

namespace Testing {

/// The whole game with a catalogue of two tiny levels, "levels/first" and "levels/second". Each has two
/// items for one box, and a script that drags them in and then waits two seconds. The home screen is empty.
class LevelFlowTest : public GameTest {
protected:
    static constexpr int FirstID = 107;
    static constexpr int SecondID = 103;

    LevelFlowTest();

    /// Lays these components over the first level's "Manager".
    void SetManager(std::string_view components) const;
    /// Launches, and waits until the first level is being played.
    void Begin();
    /// Drags item 0 or 1 into the box.
    void Pack(int item);
    void Win();

    static Qelta::Game::GeneralGameManager& Flow() { return Qelta::Game::GeneralGameManager::I(); }
    Engine::Json Status(const char* member) { return Play("status").at(member); }
    static bool IsOpen(const std::string& view);
    /// The parameters of each analytics event of that name so far, as JSON texts.
    std::vector<std::string> Events(std::string_view name) const;
};

}  // namespace Testing
