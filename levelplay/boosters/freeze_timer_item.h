#pragma once

#include "levelplay/boosters/base_item.h"

namespace Qelta::Game {

/// Holds the countdown for a while.
class FreezeTimerItem final : public BaseItem {
public:
    static constexpr float FREEZE_TIMER_DURATION = 30;  ///< seconds of game time

    Event<> OnUsed;
    /// Not if the level ends first.
    Event<> OnUseEnded;

private:
    void OnEnable() override;
    void Apply() override;
    void SetFrozen(bool isFrozen);
};

}  // namespace Qelta::Game
