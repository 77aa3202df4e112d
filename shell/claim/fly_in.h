#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "shell/claim/payout.h"

namespace Engine {
class Image;
}

namespace Qelta::Game {

/// The way of a handful of icons to a counter.
struct FlyIn {
    Ref<Image> icon;     ///< inactive; each flying icon is a copy of it
    Ref<Object> parent;  ///< holds the copies
    Ref<Image> start;    ///< they begin at its place, with its size
    /// Each passes through a random point of each of these.
    std::vector<Ref<RectTransform>> through;
    Ref<Image> target;  ///< the counter's icon
    /// When the last one has left.
    std::function<void()> onAllLaunched{};
};

/// What differs between the flights of coins and of boosters.
struct FlyInStyle {
    int count;
    float landingSize;  ///< pixels, square
    bool hidesOnLanding;
    /// May add steps to the flight of the first icon, which takes `seconds`.
    std::function<void(Sequence flight, float seconds)> onFirstLaunched;
};

// Both reveal the payout when the first flight is over, and end when all are and the counter stands still.
// Ended early, they reveal it at once and leave no icon behind.

Task<> FlyIcons(FlyIn flyIn, FlyInStyle style, Payout payout);
/// Five to seven coins. The counter's icon swells to meet them, and then goes back to `targetSize`.
Task<> FlyCoins(FlyIn flyIn, Vec2 targetSize, Payout payout);

}  // namespace Qelta::Game
