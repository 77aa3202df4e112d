#pragma once

#include <cstddef>

#include "framework/prelude.h"

namespace Qelta::Game {

/// What the player owns by number.
enum class Goods { Coin, Hint, Compass, FreezeTimer, RemoveTimer, BonusTime };
inline constexpr size_t GoodsCount = static_cast<size_t>(Goods::BonusTime) + 1;

// The values of `UserData`, by kind.

int BalanceOf(Goods goods);
void SetBalanceOf(Goods goods, int balance);
Event<int>& OnBalanceChanged(Goods goods);

}  // namespace Qelta::Game
