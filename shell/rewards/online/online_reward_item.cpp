/*
 * Draws one reward of the online-time track and keeps its bar moving. The popup owns the record
 * behind each cell; showing a record hooks the cell's callback into it, and the popup calls that
 * callback with the progress toward the next reward. As cells are reused, a cell has to unhook
 * from its old record before it takes another, and also when it is disabled. The sprites must be
 * set before the first record is shown.
 */
#include "shell/rewards/online/online_reward_item.h"

#include "engine/draw/sprite.h"
#include "engine/text/localisation.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/rewards/pulse.h"

namespace Qelta::Game {

void OnlineRewardItemElement::Describe(Type<OnlineRewardItemElement>& type) {
    type.Field("_iconImage", &OnlineRewardItemElement::_iconImage).Required();
    type.Field("_amountText", &OnlineRewardItemElement::_amountText).Required();
}

void OnlineRewardItemElement::Init(const Asset<Sprite>& icon, int amount) {
    _iconImage->SetSprite(icon);
    _amountText->SetText("x" + std::to_string(amount));
}

void OnlineRewardItem::Describe(Type<OnlineRewardItem>& type) {
    type.Field("_progressSliderBG", &OnlineRewardItem::_progressSliderBG).Required();
    type.Field("_progressSlider", &OnlineRewardItem::_progressSlider).Required();
    type.Field("_itemElements", &OnlineRewardItem::_itemElements).Required();
    type.Field("_durationText", &OnlineRewardItem::_durationText).Required();
    type.Field("_bg", &OnlineRewardItem::_bg).Required();
    type.Field("_timerBG", &OnlineRewardItem::_timerBG).Required();
    type.Field("_claimedObject", &OnlineRewardItem::_claimedObject).Required();
    type.Field("_scaleAnimations", &OnlineRewardItem::_scaleAnimations);
}

void OnlineRewardItem::Init(Asset<Sprite> lockedSprite, Asset<Sprite> unlockedSprite,
                            Asset<Sprite> timerLockedSprite, Asset<Sprite> timerUnlockedSprite) {
    _lockedSprite = std::move(lockedSprite);
    _unlockedSprite = std::move(unlockedSprite);
    _timerLockedSprite = std::move(timerLockedSprite);
    _timerUnlockedSprite = std::move(timerUnlockedSprite);
}

void OnlineRewardItem::SetData(OnlineRewardData& data, const std::vector<Reward>& rewards) {
    // Whole minutes, rounded down: 300 seconds show as 5, and 90 as 1.
    _durationText->SetText(Localise("STRING_ONLINE_MINUTES", data.Duration / 60));
    for (size_t slot = 0; slot < _itemElements.size(); ++slot) {
        OnlineRewardItemElement& element = *_itemElements[slot];
        // Slots beyond the last reward are hidden, as a reused cell may have shown more rewards
        // before. Rewards beyond the last slot aren't shown.
        element.Self().SetActive(slot < rewards.size());
        if (slot < rewards.size()) element.Init(rewards[slot].first, rewards[slot].second);
    }
    _claimedObject->SetActive(data.IsClaimed);
    _bg->SetSprite(data.IsUnlocked ? _unlockedSprite : _lockedSprite);
    _timerBG->SetSprite(data.IsUnlocked ? _timerUnlockedSprite : _timerLockedSprite);
    Animated(data.IsUnlocked && !data.IsClaimed);
    if (!data.IsUnlocked) _progressSlider->SetValue(0);
    _progressSlider->Self().SetActive(data.HasNextReward);
    _progressSliderBG->SetActive(data.HasNextReward);
    // Used up by this showing: an unlocked reward's bar starts full, a locked one's empty. Later
    // redraws leave an unlocked bar where progress has put it, until the popup sets the flag
    // again.
    if (data.IsReset) {
        _progressSlider->SetValue(data.IsUnlocked ? 1 : 0);
        data.IsReset = false;
    }
    // Has to come before `_data` changes, since the old record is reached through that pointer.
    StopListening();
    _data = &data;
    data.listener = this;
    // The callback sits in a record that can outlive the cell, so it checks that the cell still
    // exists.
    data.onRewardProgress = [self = Ref(*this)](float progress) {
        if (self) self->ShowProgress(progress);
    };
}

void OnlineRewardItem::ShowProgress(float progress) {
    // A progress of 0.4 moves the bar; 1 or more leaves it where it is.
    if (progress < 1) _progressSlider->SetValue(progress);
}

void OnlineRewardItem::Animated(bool isOn) {
    SetPulse(_scaleAnimations, isOn);
}

void OnlineRewardItem::StopListening() {
    // Another cell may have taken the record over since; its callback must then stay in place.
    if (_data && _data->listener == this) {
        _data->onRewardProgress = nullptr;
        _data->listener = nullptr;
    }
    _data = nullptr;
}

void OnlineRewardItem::OnDisable() {
    StopListening();  // a recycled cell shows another reward next
}

}  // namespace Qelta::Game
