#pragma once

#include <string>

#include <boost/describe/enum_to_string.hpp>

#include "levelplay/flow/general_game_manager.h"

namespace Playtest {

/// "Playing", "Win" and so on; "Idle" before the level flow exists.
inline std::string GameStateName() {
    const auto* flow = Qelta::Game::GeneralGameManager::Existing();
    return boost::describe::enum_to_string(flow ? flow->CurGameState.Value() : Qelta::Game::EGameState::Idle,
                                           "");
}

}  // namespace Playtest
