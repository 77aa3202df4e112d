#pragma once

#include <string>

#include "shell/player/user_save_data.h"
#include "tests/support/world_test.h"

namespace Testing {

/// A world with a new player's data, the save file, views and sound.
class RewardTest : public WorldTest {
public:
    /// The player's record in the save file: what a kill at this moment would leave.
    static Qelta::Game::UserSaveData OnDisk();

protected:
    RewardTest() { Start(); }

    /// Ends the world, and begins another on what was saved.
    void Relaunch();
    /// The first text on or below an object.
    static std::string LabelOf(Engine::Object& object);

private:
    void Start();
};

}  // namespace Testing
