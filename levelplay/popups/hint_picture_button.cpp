#include "levelplay/popups/hint_picture_button.h"

#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "shell/config/define.h"

namespace Qelta::Game {

void HintPictureButton::Describe(Type<HintPictureButton>& type) {
    type.Field("_button", &HintPictureButton::_button).Required();
}

void HintPictureButton::OnCreate() {
    _button->OnClick.Add(*this, &HintPictureButton::OnClick);
}

void HintPictureButton::OnClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    auto& state = GeneralGameManager::I().CurGameState;
    if (state.Value() != EGameState::Playing) return;
    // The popup sets the state back to Playing when it closes.
    state.SetValue(EGameState::Pause);
    UIManager::I().Open(Define::UIName::HINT_POPUP);
}

}  // namespace Qelta::Game
