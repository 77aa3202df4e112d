/*
 * Draws one level's cell from its config and the player's record, and reports taps on it. `Init`
 * picks one of three faces: coming soon without a config, otherwise locked or unlocked by the
 * record. The config it keeps is what a tap later passes on through the static `OnSelected`, so
 * one listener hears every cell.
 */
#include "shell/home/level_selection_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {

void LevelSelectionCell::Describe(Type<LevelSelectionCell>& type) {
    type.Field("_button", &LevelSelectionCell::_button).Required();
    type.Field("_lockedFace", &LevelSelectionCell::_lockedFace).Required();
    type.Field("_unlockedFace", &LevelSelectionCell::_unlockedFace).Required();
    type.Field("_comingSoonFace", &LevelSelectionCell::_comingSoonFace).Required();
    type.Field("_iconImage", &LevelSelectionCell::_iconImage).Required();
    type.Field("_stars", &LevelSelectionCell::_stars).Required();
    type.Field("_indexTextLevelLocked", &LevelSelectionCell::_indexTextLevelLocked).Required();
    type.Field("_indexTextLevelUnlocked", &LevelSelectionCell::_indexTextLevelUnlocked).Required();
}

void LevelSelectionCell::OnCreate() {
    _button->OnClick.Add(*this, &LevelSelectionCell::OnClick);
}

void LevelSelectionCell::Init(const Asset<LevelDataConfig>& config, int index) {
    // Only the slot of levels to come is dead to taps; a locked level's button still works, and
    // `OnClick` sorts out the tap.
    _button->SetInteractable(config != nullptr);
    _comingSoonFace->SetActive(!config);
    if (!config) {
        _lockedFace->SetActive(false);
        _unlockedFace->SetActive(false);
        // Leaves before `_config` is assigned, so a cell that showed a level before keeps it
        // unless `ResetAll` was called first.
        return;
    }
    _config = config;
    const LevelData* record = UserData::I().GetLevelData(config->ID);
    if (index != -1) {
        _indexTextLevelLocked->SetText(std::to_string(index));
        _indexTextLevelUnlocked->SetText(std::to_string(index));
    }
    // A level without a record counts as one with no stars, and is drawn as locked below.
    const int stars = record ? record->Star : 0;
    // The complete icon needs at least one star; a level that has none of its own keeps the
    // ordinary icon.
    if (config->Icon)
        _iconImage->SetSprite(stars > 0 && config->CompleteIcon ? config->CompleteIcon : config->Icon);

    const bool isOpen = record && record->LevelStatusType != ELevelStatusType::Lock;
    _lockedFace->SetActive(!isOpen);
    _unlockedFace->SetActive(isOpen);
    for (size_t k = 0; k < _stars.size(); ++k) {
        // Star `k` counts from 0, so with two stars the images 0 and 1 are on and image 2 is off.
        // On a locked level they are all off.
        _stars[k]->Self().SetActive(isOpen && static_cast<int>(k) < stars);
    }
}

// Looks the record up again at the tap, so one that was made after `Init` counts as well.
void LevelSelectionCell::OnClick() {
    // A locked level with a record is offered too: the home screen decides.
    if (_config && UserData::I().GetLevelData(_config->ID)) OnSelected.Raise(_config);
}

}  // namespace Qelta::Game
