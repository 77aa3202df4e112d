#pragma once

#include <vector>

#include "engine/content/object_template.h"
#include "engine/ui/lists/scroll_list.h"
#include "framework/ui/base_popup.h"
#include "shell/rewards/online/online_reward_item.h"

namespace Engine {
class Button;
class Sprite;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// The day's track of rewards for time in the game: what is unlocked, claimed and still to come, and the
/// time online so far. It pays out all that is unlocked at once, or twice over after an ad.
class OnlineRewardPopup final : public BasePopup, public IScrollListSource {
public:
    static void Describe(Type<OnlineRewardPopup>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

    int CellCount() const override { return static_cast<int>(mDataSourceMgr.size()); }
    float CellSize(int index) const override;
    Component& CellAt(int index) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FillList();
    void Redraw();
    std::vector<OnlineRewardItem::Reward> RewardsOf(const RewardData& reward) const;

    void OnRewardUnlocked(int index);
    void OnCloseButtonClick();
    void OnClaimButtonClick();
    void OnClaimByAdButtonClick();
    void Claim(int multiply);

    Ref<Button> _closeButton;
    Ref<Text> _timerText;
    Ref<ScrollList> _grid;
    TemplateOf<OnlineRewardItem> _cell;
    Asset<Sprite> _unlockedSprite;
    Asset<Sprite> _lockedSprite;
    Asset<Sprite> _timerUnlockedSprite;
    Asset<Sprite> _timerLockedSprite;
    Asset<Sprite> _hintIconSprite;
    Asset<Sprite> _coinIconSprite;
    Asset<Sprite> _freezeIconSprite;
    Asset<Sprite> _compassIconSprite;
    Ref<Button> _claimButton;
    Ref<Button> _claimButtonByAd;

    std::vector<OnlineRewardData> mDataSourceMgr;
};

}  // namespace Qelta::Game
