/*
 * Fills a page with a city's name, the page text and its pieces, reusing the same slots for
 * whichever city is shown. The callbacks stored by InitEvent supply each piece's picture and found
 * state and receive the clicks, so InitEvent has to come before ShowPage.
 */
#include "collections/city/city_page.h"

#include "engine/draw/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Qelta::Game {

void CityPage::CityItem::Describe(Type<CityItem>& type) {
    type.Field("btnItem", &CityItem::btnItem).Required();
    type.Field("imgItem", &CityItem::imgItem).Required();
}

void CityPage::Describe(Type<CityPage>& type) {
    type.Field("_txtCityName", &CityPage::_txtCityName).Required();
    type.Field("_cityItems", &CityPage::_cityItems).Required();
    type.Field("_txtPage", &CityPage::_txtPage).Required();
    type.Field("_lockMaterial", &CityPage::_lockMaterial).Required();
    type.Field("_goBlank", &CityPage::_goBlank);
}

void CityPage::InitEvent(GetCityState getCityState, ShowCityDetail showCityDetail) {
    _getCityState = std::move(getCityState);
    _showCityDetail = std::move(showCityDetail);
}

void CityPage::ShowPage(const CityConfigData::CityConfig& city, const std::string& pageText) {
    _txtPage->SetText(pageText);
    const bool isBlank = city.ID == -1;
    if (_goBlank) _goBlank->SetActive(isBlank);
    if (isBlank) {
        _txtCityName->SetText("");
    } else {
        _txtCityName->SetKey(city.name);
    }
    // A slot beyond the city's pieces is hidden, so that it can't show another city's piece.
    for (size_t i = 0; i < _cityItems.size(); ++i) {
        const CityItem& slot = _cityItems[i];
        // With six slots and a city of four pieces, slots 0 to 3 are used and 4 and 5 are hidden;
        // the blank page uses none.
        const bool isUsed = !isBlank && i < city.RequirePiece.size();
        slot.btnItem->Self().SetActive(isUsed);
        slot.imgItem->Self().SetActive(isUsed);
        // Drops the handler of the previous ShowPage, or a reused slot would report the old piece
        // as well as the new one on a click. It comes before the check below so that hidden slots
        // lose theirs too.
        slot.btnItem->OnClick.Remove(*this);
        if (!isUsed) continue;
        const int piece = city.RequirePiece[i];
        // Without a state callback the piece has no picture and counts as not found.
        auto [sprite, isFound] =
            _getCityState ? _getCityState(city.ID, piece) : std::pair{Asset<Sprite>(), false};
        slot.imgItem->SetSprite(std::move(sprite));
        slot.imgItem->SetMaterial(isFound ? Asset<Material>() : _lockMaterial);
        slot.btnItem->OnClick.Add(*this, [this, piece] {
            if (_showCityDetail) _showCityDetail(piece);
        });
    }
}

}  // namespace Qelta::Game
