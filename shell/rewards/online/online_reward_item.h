#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/animation/scale_animation.h"
#include "shell/config/reward_data.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// What one reward of the online-time track shows.
struct OnlineRewardData {
    RewardData Data;
    int Duration = 0;
    bool IsUnlocked = false;
    bool IsClaimed = false;
    bool HasNextReward = false;
    bool IsReset = true;  ///< the bar is drawn from scratch at the next showing
    /// The progress toward the next reward, for the cell that shows this one.
    std::function<void(float)> onRewardProgress;
    const void* listener = nullptr;  ///< the cell that set `onRewardProgress`
};

/// One reward in a cell: its icon and amount.
class OnlineRewardItemElement final : public Component {
public:
    static void Describe(Type<OnlineRewardItemElement>& type);

    void Init(const Asset<Sprite>& icon, int amount);

private:
    Ref<Image> _iconImage;
    Ref<Text> _amountText;
};

/// One reward of the track, with the bar that leads from it to the next.
class OnlineRewardItem final : public Component {
public:
    using Reward = std::pair<Asset<Sprite>, int>;

    static void Describe(Type<OnlineRewardItem>& type);

    bool HasLooks() const { return _lockedSprite != nullptr; }
    void Init(Asset<Sprite> lockedSprite, Asset<Sprite> unlockedSprite, Asset<Sprite> timerLockedSprite,
              Asset<Sprite> timerUnlockedSprite);
    void SetData(OnlineRewardData& data, const std::vector<Reward>& rewards);
    void Animated(bool isOn);

private:
    void OnDisable() override;
    void ShowProgress(float progress);
    void StopListening();

    Ref<Slider> _progressSlider;
    Ref<Object> _progressSliderBG;
    std::vector<Ref<OnlineRewardItemElement>> _itemElements;
    Ref<Text> _durationText;
    Ref<Image> _bg;
    Ref<Image> _timerBG;
    Ref<Object> _claimedObject;
    std::vector<Ref<ScaleAnimation>> _scaleAnimations;

    Asset<Sprite> _lockedSprite;
    Asset<Sprite> _unlockedSprite;
    Asset<Sprite> _timerLockedSprite;
    Asset<Sprite> _timerUnlockedSprite;
    OnlineRewardData* _data = nullptr;  // the popup's, which outlives its cells
};

}  // namespace Qelta::Game
