/*
 * Builds the current level's picture under a root object and keeps it between openings, keyed by
 * the level's ID. Closing the popup sets the game state back to Playing.
 */
#include "levelplay/popups/hint_popup.h"

#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "shell/config/level_manager.h"

namespace Qelta::Game {

void HintPopup::Describe(Type<HintPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_closeButton", &HintPopup::_closeButton).Required();
    type.Field("_hintRoot", &HintPopup::_hintRoot).Required();
}

void HintPopup::OnCreate() {
    _closeButton->OnClick.Add(*this, &HintPopup::OnCloseButtonClick);
}

void HintPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    const Asset<LevelDataConfig> level = LevelManager::I().CurrentConfig();
    const int levelID = level ? level->ID : -1;
    // Without a level the ID is -1, which is also the starting value, so a first opening then
    // builds nothing.
    if (levelID == _currentHintID) return;

    if (_currentHint) _currentHint->Destroy();
    _currentHint = {};
    // Stored before the template is checked, so a level without a picture still clears the old one
    // and is not tried again at the next opening.
    _currentHintID = levelID;
    if (!level || !level->HintTemplate) return;
    Object& hint = level->HintTemplate.Instantiate(_hintRoot.Get());
    hint.SetLocalPosition(Vec3(0));
    hint.SetLocalEulerAngles(Vec3(0));
    _currentHint = hint;
}

void HintPopup::OnCloseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    GeneralGameManager::I().CurGameState.SetValue(EGameState::Playing);
    CloseSelf();
}

}  // namespace Qelta::Game
