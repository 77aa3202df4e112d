/*
 * Copies the present music, sound, vibration and language settings into the controls on opening,
 * and passes each change of a control straight to the manager that holds the setting. The popup
 * keeps no copy of its own, so closing it has nothing to apply or undo. The handlers are tied once
 * in OnCreate, while the values are read afresh at every opening.
 */
#include "shell/settings/setting_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/lists/dropdown.h"
#include "engine/ui/toggle.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "shell/ads/popup_ads.h"
#include "shell/settings/language_manager.h"

namespace Qelta::Game {

void SettingPopup::Describe(Type<SettingPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_isMRec", &SettingPopup::_isMRec);
    type.Field("_closeButton", &SettingPopup::_closeButton).Required();
    type.Field("_musicToggle", &SettingPopup::_musicToggle).Required();
    type.Field("_soundFXToggle", &SettingPopup::_soundFXToggle).Required();
    type.Field("_vibrationToggle", &SettingPopup::_vibrationToggle).Required();
    type.Field("_languageDropdown", &SettingPopup::_languageDropdown).Required();
}

void SettingPopup::OnCreate() {
    _closeButton->OnClick.Add(*this, &SettingPopup::OnCloseButtonClick);
    _musicToggle->OnValueChanged.Add(*this, &SettingPopup::OnMusicToggleValueChanged);
    _soundFXToggle->OnValueChanged.Add(*this, &SettingPopup::OnSoundToggleValueChanged);
    _vibrationToggle->OnValueChanged.Add(*this, &SettingPopup::OnVibrationToggleValueChanged);
    _languageDropdown->OnValueChanged.Add(*this, &SettingPopup::OnLanguageDropdownValueChanged);
}

void SettingPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    // The controls are set without notice because a notice would run the handlers below: merely
    // opening the popup would play clicks, and could set off a vibration.
    _musicToggle->SetOnWithoutNotify(SoundManager::I().MusicStatus());
    _soundFXToggle->SetOnWithoutNotify(SoundManager::I().SFXStatus());
    _vibrationToggle->SetOnWithoutNotify(VibrationManager::I().Status());
    LanguageManager& languages = LanguageManager::I();
    // The options go in before the value, since the value is a place in that list.
    _languageDropdown->SetOptions(languages.DropdownDatas());
    _languageDropdown->SetValueWithoutNotify(languages.GetLanguageIndex());
    if (_isMRec) ShowMediumRectangleWhileOpen(*this, "popup_setting");
}

void SettingPopup::OnCloseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    CloseSelf();
}

void SettingPopup::OnMusicToggleValueChanged(bool isOn) {
    SoundManager::I().PlaySFX("Sfx-Click");
    SoundManager::I().SetMusicStatus(isOn);
}

void SettingPopup::OnSoundToggleValueChanged(bool isOn) {
    SoundManager::I().PlaySFX("Sfx-Click");
    SoundManager::I().SetSFXStatus(isOn);
}

void SettingPopup::OnVibrationToggleValueChanged(bool isOn) {
    SoundManager::I().PlaySFX("Sfx-Click");
    VibrationManager::I().SetStatus(isOn);
    // Comes after SetStatus, so that the sample is asked for under the new status. Switching off
    // asks for none.
    if (isOn) VibrationManager::I().Play(false, VibrationManager::EHapticType::SoftImpact);
}

void SettingPopup::OnLanguageDropdownValueChanged(int index) {
    LanguageManager::I().SetLanguage(index);
}

}  // namespace Qelta::Game
