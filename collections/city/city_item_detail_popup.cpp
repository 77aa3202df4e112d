/*
 * Fills a popup for one piece from the parameter it is opened with, and remembers the piece's
 * level so that the replay button can start it. Whether the piece is found picks the picture's
 * material and the description, while the replay button depends on the level's own record. The
 * level id and the callback stored on opening are what a later replay click uses.
 */
#include "collections/city/city_item_detail_popup.h"

#include "engine/draw/material.h"
#include "engine/text/localisation.h"
#include "engine/text/pattern.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr int FullStars = 3;

std::string PieceText(std::string_view pattern, int pieceID) {
    return std::string(Texts().Get(Format(pattern, pieceID)));
}

}  // namespace

void CityItemDetailPopup::Describe(Type<CityItemDetailPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_imgCityItem", &CityItemDetailPopup::_imgCityItem).Required();
    type.Field("_txtCityName", &CityItemDetailPopup::_txtCityName).Required();
    type.Field("_txtCityDescription", &CityItemDetailPopup::_txtCityDescription).Required();
    type.Field("_btnClose", &CityItemDetailPopup::_btnClose).Required();
    type.Field("_lockMaterial", &CityItemDetailPopup::_lockMaterial).Required();
    type.Field("_btnReplay", &CityItemDetailPopup::_btnReplay).Required();
    type.Field("_txtReplay", &CityItemDetailPopup::_txtReplay).Required();
}

void CityItemDetailPopup::OnCreate() {
    _btnClose->OnClick.Add(*this, [this] {
        SoundManager::I().PlaySFX("Sfx-ClickClose");
        CloseSelf();
    });
    _btnReplay->OnClick.Add(*this, &CityItemDetailPopup::OnReplayClick);
}

void CityItemDetailPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    const auto* detail = param.As<CityItemDetailPopupParam>();
    if (!detail) return;
    const int pieceID = detail->item.ID;
    // The empty material for a found piece also takes off the lock material that an earlier
    // opening may have left.
    _imgCityItem->SetMaterial(detail->isUnlock ? Asset<Material>() : _lockMaterial);
    _imgCityItem->SetSprite(detail->item.Sprite);
    _txtCityName->SetText(PieceText("CITY_ITEM_NAME_{0}", pieceID));

    // Integer division drops the last digit of the piece's id and leaves the level's id: pieces
    // 120 to 129 all belong to level 12.
    _cacheLevel = pieceID / 10;
    _playLevel = detail->playLevel;
    const int order = LevelManager::I().GetLevelOrder(_cacheLevel);
    _txtCityDescription->SetText(detail->isUnlock ? PieceText("CITY_ITEM_DESCRIPTION_{0}", pieceID)
                                                  : Format(Texts().Get("CITY_ITEM_LOCK"), order));

    // Only a level that the player may enter from the level list is offered here: a record can also
    // stand for a level that is still locked.
    const LevelData* level = order > 0 ? UserData::I().GetLevelData(_cacheLevel) : nullptr;
    const bool isOpen = level && level->LevelStatusType != ELevelStatusType::Lock;
    _btnReplay->Self().SetActive(isOpen);
    // Three or more stars make the label a replay; an open level with two stars still says play.
    if (isOpen) _txtReplay->SetKey(level->Star >= FullStars ? "Main.Replay" : "STRING_PLAY");
}

void CityItemDetailPopup::OnReplayClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // Closing comes first, then the callback gets the stored level id. Without a callback the
    // click just closes the popup.
    CloseSelf();
    if (_playLevel) _playLevel(_cacheLevel);
}

}  // namespace Qelta::Game
