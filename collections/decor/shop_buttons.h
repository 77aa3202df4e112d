#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "shell/config/free_mode_config.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// One of the two tabs, shop and storage.
class ButtonTab final : public Component {
public:
    static void Describe(Type<ButtonTab>& type);

    Button& button() const { return *_button; }
    void Select(bool isSelected);

private:
    Ref<Button> _button;
    Ref<Object> _goIconSelected;
    Ref<Object> _goBackgroundSelected;
};

/// One of the shop's categories; the chosen one's icon stands up, larger.
class ButtonCategory final : public Component {
public:
    static void Describe(Type<ButtonCategory>& type);

    Button& button() const { return *_button; }
    void Select(bool isSelected);

private:
    Ref<Button> _button;
    Ref<Object> _goIcon;
    Ref<Object> _goSelected;
    Tween _scale;
    Tween _lift;
};

/// Coins for an ad, at most once every few hours.
class AdsItem final : public Component {
public:
    static void Describe(Type<AdsItem>& type);

    Button& btnWatch() const { return *_btnWatch; }
    /// `nextTime` in ticks of the local clock.
    void ShowItem(const std::vector<FreeModeConfig::ItemCoinOffer>& offers, int64_t nextTime);

    FreeModeConfig::ItemCoinOffer::Item type = FreeModeConfig::ItemCoinOffer::Item::Ads;

private:
    void OnUpdate() override;
    void SetUsable(bool isUsable);

    Ref<Text> _txtTime;
    Ref<Object> _pnlWatch;
    Ref<Object> _pnlWait;  ///< shown with the countdown
    Ref<Text> _txtReward;
    Ref<Button> _btnWatch;
    int64_t _cacheTime = 0;
};

}  // namespace Qelta::Game
