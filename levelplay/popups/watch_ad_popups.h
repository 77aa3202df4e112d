#pragma once

#include <string>
#include <string_view>

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// A popup that offers something for watching an ad, and tells its opener how it went through `AdWatched` and
/// `CloseButtonClicked`. What the ad is worth is the opener's to grant.
class WatchAdBasePopup : public BasePopup {
public:
    static void Describe(Type<WatchAdBasePopup>& type);

    void SetWhereAd(std::string placement) { _whereToLog = std::move(placement); }
    void OnOpen(const ViewParam& param) override;
    virtual void SetDescriptionTextByKey(std::string_view key);
    virtual void SetDescriptionText(std::string_view /*text*/) {}

    /// After an ad has ended, finished or not, while the popup still exists.
    Event<> AdWatched;
    /// After the close button has closed the popup.
    Event<> CloseButtonClicked;

protected:
    void OnCreate() override;

    virtual void OnWatchClicked() = 0;
    /// The placement of the medium rectangle.
    virtual std::string RectanglePlacement() const = 0;
    void ShowNotReady() const;
    /// Shows a rewarded ad, and raises `AdWatched` when it has ended.
    void ShowRewarded(const std::string& placement);

    std::string _whereToLog;
    bool _isMRec = false;
    Ref<Text> _textInfo;
    Ref<Button> _btnWatch;
    Ref<Button> _btnClose;
};

/// More time for a level: for an ad, a remove-timer item or a bonus-time item. The level waits while it is
/// open.
class WatchAdToAddTime final : public WatchAdBasePopup {
public:
    static constexpr int BONUS_TIME_SECONDS = 60;

    static void Describe(Type<WatchAdToAddTime>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;
    void SetDescriptionText(std::string_view text) override;

private:
    void OnCreate() override;
    void OnWatchClicked() override;
    std::string RectanglePlacement() const override { return "in_game_time"; }
    void OnRemoveTimerClicked();
    void OnUseBonusTimeClicked();

    Ref<Button> _btnRemoveTimer;
    Ref<Button> _btnUseBonusTime;
};

/// A reward for an ad, or for one of the player's hints. The level waits while it is open.
class WatchAdToReward final : public WatchAdBasePopup {
public:
    static void Describe(Type<WatchAdToReward>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;
    void SetDescriptionText(std::string_view text) override;

private:
    void OnCreate() override;
    void OnWatchClicked() override;
    std::string RectanglePlacement() const override { return _whereToLog; }
    void OnUseHintClicked();

    Ref<Button> _btnUseHint;
};

/// Skips a level for an ad; without a rewarded ad, an interstitial does.
class WatchAdToSkipLevelPopup final : public WatchAdBasePopup {
private:
    void OnWatchClicked() override;
    std::string RectanglePlacement() const override { return "popup_watch_ads_skip_level"; }
};

/// Unlocks a level for an ad.
class WatchAdToUnlockLevelPopup final : public WatchAdBasePopup {
private:
    void OnWatchClicked() override;
    std::string RectanglePlacement() const override { return "popup_watch_ads_unlock_level"; }
};

}  // namespace Qelta::Game
