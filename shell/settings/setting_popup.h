/*
 * Declares a popup whose controls are handed to it through Describe, and whose handlers are
 * private because they are reached through the controls' events.
 */
#pragma once

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Dropdown;
class Toggle;
}  // namespace Engine

namespace Qelta::Game {

/// Music, sounds, vibration and the language. Each switch acts at once.
class SettingPopup final : public BasePopup {
public:
    static void Describe(Type<SettingPopup>& type);

    void OnOpen(const ViewParam& param) override;

private:
    void OnCreate() override;
    void OnCloseButtonClick();
    void OnMusicToggleValueChanged(bool isOn);
    void OnSoundToggleValueChanged(bool isOn);
    void OnVibrationToggleValueChanged(bool isOn);
    // The index is a place in LanguageManager's list, not the number under which the language is
    // saved.
    void OnLanguageDropdownValueChanged(int index);

    bool _isMRec = false;
    Ref<Button> _closeButton;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _soundFXToggle;
    Ref<Toggle> _vibrationToggle;
    Ref<Dropdown> _languageDropdown;
};

}  // namespace Qelta::Game
