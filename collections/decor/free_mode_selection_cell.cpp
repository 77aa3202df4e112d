/*
 * Fills one room card and reports taps on it. Init chooses between the coming-soon, locked and
 * unlocked looks and keeps the config and the lock state, which OnClick reads later. A tap travels
 * from the button through OnClick to the static OnSelected event, so a listener needs no reference
 * to the card. Init can be called again with another room, or with null.
 */
#include "collections/decor/free_mode_selection_cell.h"

#include "collections/decor/free_mode_manager.h"
#include "engine/draw/sprite.h"
#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {

void FreeModeSelectionCell::Describe(Type<FreeModeSelectionCell>& type) {
    type.Field("_button", &FreeModeSelectionCell::_button).Required();
    type.Field("_lockLook", &FreeModeSelectionCell::_lockLook).Required();
    type.Field("_unlockLook", &FreeModeSelectionCell::_unlockLook).Required();
    type.Field("_comingSoonLook", &FreeModeSelectionCell::_comingSoonLook).Required();
    type.Field("_iconImage", &FreeModeSelectionCell::_iconImage).Required();
    type.Field("_iconCapture", &FreeModeSelectionCell::_iconCapture).Required();
    type.Field("_indexTextLevelLocked", &FreeModeSelectionCell::_indexTextLevelLocked).Required();
    type.Field("_indexTextLevelUnlocked", &FreeModeSelectionCell::_indexTextLevelUnlocked).Required();
    type.Field("_requirementText", &FreeModeSelectionCell::_requirementText);
    type.Field("_requirementKey", &FreeModeSelectionCell::_requirementKey);
}

void FreeModeSelectionCell::OnCreate() {
    _button->OnClick.Add(*this, &FreeModeSelectionCell::OnClick);
}

void FreeModeSelectionCell::Init(const RoomConfig* config, int number) {
    _config = config;
    _comingSoonLook->SetActive(!config);
    // The two other looks are switched off here because the card may have shown a room before;
    // clearing the lock state and the button keeps taps from raising anything.
    if (!config) {
        _isUnlocked = false;
        _button->SetInteractable(false);
        _lockLook->SetActive(false);
        _unlockLook->SetActive(false);
        return;
    }
    _button->SetInteractable(true);
    const LevelData* level = UserData::I().GetLevelData(config->requireLevel);
    // A level with no record in the player's data counts as locked.
    _isUnlocked = level && level->LevelStatusType != ELevelStatusType::Lock;
    if (number != -1) {
        _indexTextLevelLocked->SetText(std::to_string(number));
        _indexTextLevelUnlocked->SetText(std::to_string(number));
    }
    if (_requirementText) {
        const int order = LevelManager::I().GetLevelOrder(config->requireLevel);
        // An order of 0 falls back to the level's own id: for requireLevel 30, order 12 shows 12,
        // while order 0 shows 30.
        _requirementText->SetText(Localise(_requirementKey, order ? order : config->requireLevel));
    }
    if (config->icon) {
        Asset<Sprite> snapshot;
        const bool hasSnapshot = FreeModeManager::I().LoadTextureFromFile(config->id, snapshot);
        // Exactly one of the two pictures is active: the room's saved snapshot if it loads,
        // otherwise the icon from the catalogue.
        _iconCapture->Self().SetActive(hasSnapshot);
        _iconImage->Self().SetActive(!hasSnapshot);
        if (hasSnapshot) {
            _iconCapture->SetSprite(snapshot);
        } else {
            _iconImage->SetSprite(config->icon);
        }
    }
    _unlockLook->SetActive(_isUnlocked);
    _lockLook->SetActive(!_isUnlocked);
}

void FreeModeSelectionCell::OnClick() {
    if (_config && _isUnlocked) OnSelected.Raise(*_config);
}

}  // namespace Qelta::Game
