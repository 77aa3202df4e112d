#pragma once

#include <boost/describe/enum.hpp>

namespace Qelta::Game {

enum class EGameState {
    Idle,  ///< no level is being played
    Lose,
    Win,
    Playing,
    Pause,              ///< the level waits for a popup
    FreeTimeBeforeWin,  ///< the work is done, and the win is about to be shown
};
BOOST_DESCRIBE_ENUM(EGameState, Idle, Lose, Win, Playing, Pause, FreeTimeBeforeWin)

}  // namespace Qelta::Game
