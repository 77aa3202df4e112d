#pragma once

#include <functional>

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Qelta::Game {

/// Stops play for a moment: the countdown at once and all game time half a second later. It holds the sound,
/// music and vibration switches, and three ways on, which each kind of pause gives its own meaning.
class BasePausePopup : public BasePopup {
public:
    static void Describe(Type<BasePausePopup>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

protected:
    void OnCreate() override;

    virtual void OnCloseButtonClick() = 0;
    virtual void OnRestartButtonClick() = 0;
    virtual void OnLevelSelectionButtonClick() = 0;

private:
    /// Stands still only once the popup has had the time to open in front of a moving game.
    Task<> Stop();

    void OnVibratiooToogleValueChanged(bool isOn);
    void OnMusicToogleValueChanged(bool isOn);
    void OnSFXToogleValueChanged(bool isOn);

    Ref<Button> _levelSelectionButton;
    Ref<Button> _closeButton;
    Ref<Button> _restartButton;
    Ref<Toggle> _vibrationToogle;
    Ref<Toggle> _musicToogle;
    Ref<Toggle> _sfxToogle;
    Job _cts;  // the time stop that is still to come
};

/// The pause of a level: Resume, Restart, and Quit to the level selection.
class PausePopup final : public BasePausePopup {
private:
    void OnCloseButtonClick() override;
    void OnRestartButtonClick() override;
    void OnLevelSelectionButtonClick() override;
};

struct PauseFreeModePopupParam : BaseViewParam {
    std::function<void()> onBack;  ///< run as the player leaves for the room selection
};

/// The pause of the decoration mode: Resume, Restart the room, and Leave to the room selection.
class PauseFreeModePopup final : public BasePausePopup {
public:
    /// Without a `PauseFreeModePopupParam` it keeps the `onBack` that it had.
    void OnOpen(const ViewParam& param) override;

private:
    void OnCloseButtonClick() override;
    void OnRestartButtonClick() override;
    void OnLevelSelectionButtonClick() override;

    std::function<void()> _onBack;
};

}  // namespace Qelta::Game
