/*
 * Declares a calendar cell that holds its day's reward and shows it, while the popup decides which
 * day is open or claimed.
 */
#pragma once

#include <vector>

#include "framework/animation/scale_animation.h"
#include "shell/config/reward_data.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// One day of the daily bonus's calendar.
class DailyBonusItem final : public Component {
public:
    static void Describe(Type<DailyBonusItem>& type);

    // The type needs its `Game::`, since inside the class the method's own name hides it. The
    // reference lasts as long as the item.
    const Game::RewardData& RewardData() const { return _rewardData; }
    void Init(bool canClaim, bool isClaimed, const Asset<Sprite>& background);
    void Claim();

private:
    void OnCreate() override;

    Game::RewardData _rewardData;
    Ref<Text> _coinText;
    Ref<Text> _hintText;
    Ref<Text> _freezeText;
    Ref<Text> _compassText;
    Ref<Image> _bg;
    Ref<Object> _claimedObject;
    std::vector<Ref<ScaleAnimation>> _scaleAnimations;
};

}  // namespace Qelta::Game
