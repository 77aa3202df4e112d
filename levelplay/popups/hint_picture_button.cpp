#include "levelplay/popups/hint_picture_button.h"

#include "engine/draw/renderer.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"

namespace Qelta::Game {

void HintPictureButton::Describe(Type<HintPictureButton>& type) {
    type.Field("_button", &HintPictureButton::_button).Required();
}

void HintPictureButton::OnCreate() {
    _button->OnClick.Add(*this, &HintPictureButton::OnClick);
    const Asset<LevelDataConfig> level = LevelManager::I().CurrentConfig();
    if (!level || !level->HintTemplate) return;
    _hint = level->HintTemplate.GetAsset();
    RasteriseAhead(_hint->Root(), Rasteriser::Urgency::Spare);
}

// The level's configuration keeps its picture for good, and so would the atlas keep its room.
void HintPictureButton::OnDestroy() {
    if (_hint) ReleaseDrawings(_hint->Root());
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
