/*
 * Drives the book of cities: it opens on the first city with a found piece still to place, slides
 * between pages, gives each page the callbacks to place or inspect a piece, and starts the chest's
 * payout. Pages are instantiated on first view and kept by city id. _isLoading is the shared gate:
 * a slide or a chest claim raises it, and the paging, navigation and chest handlers change nothing
 * until it falls. The list of cities with waiting pieces is computed on opening and again after a
 * piece is placed.
 */
#include "collections/city/city_popup.h"

#include <algorithm>

#include "collections/city/chest_detail.h"
#include "collections/city/city.h"
#include "collections/city/city_item_detail_popup.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "shell/claim/fly_in.h"
#include "shell/config/config_manager.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr float SlideSeconds = 0.5f;
constexpr double CoinFlightDelay = 1.45;  // the chest opens first
constexpr double ShowAgainDelay = 0.5;

const std::vector<CityConfigData::CityConfig>& Cities() {
    return ConfigManager::I().GetCityConfigData().Cities();
}

// Any count above zero is enough, so a piece listed twice makes no difference.
bool IsFound(int pieceID) {
    return std::ranges::count(UserData::I().CollectedSpecialItem(), pieceID) > 0;
}

// Null when the player has no record for the city yet, which the callers read as nothing placed
// there.
const CityData* SavedCity(int cityID) {
    const auto& cities = UserData::I().Cities();
    const auto found = std::ranges::find(cities, cityID, &CityData::ID);
    return found == cities.end() ? nullptr : &*found;
}

}  // namespace

void CityPopup::Describe(Type<CityPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_content", &CityPopup::_content).Required();
    type.Field("_btnNext", &CityPopup::_btnNext).Required();
    type.Field("_btnPrevious", &CityPopup::_btnPrevious).Required();
    type.Field("_btnBack", &CityPopup::_btnBack).Required();
    type.Field("_btnNavigation", &CityPopup::_btnNavigation).Required();
    type.Field("_targetImage", &CityPopup::_targetImage).Required();
    type.Field("_coinItemVFX", &CityPopup::_coinItemVFX).Required();
    type.Field("_chestDetail", &CityPopup::_chestDetail).Required();
}

void CityPopup::OnCreate() {
    _targetRectOriginalSize = _targetImage->Self().GetRect().SizeDelta();
    _btnNext->OnClick.Add(*this, &CityPopup::OnNextClick);
    _btnPrevious->OnClick.Add(*this, &CityPopup::OnPreviousClick);
    _btnNavigation->OnClick.Add(*this, &CityPopup::OnNavigationClick);
    _btnBack->OnClick.Add(*this, &CityPopup::OnBackClick);
}

void CityPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    _chestDetail->Hide();
    const auto* params = param.As<CityPopupParams>();
    if (!params) return;
    _playLevel = params->playLevel;
    _close = params->close;
    _isLoading = false;
    _currentIndex = 0;
    _maxIndex = static_cast<int>(Cities().size()) - 1;
    // A popup that is opened again can still show the page of its last opening. Forgetting it
    // makes ShowCity put the first page straight in place instead of sliding.
    if (_currentCity) _currentCity->Self().SetActive(false);
    _currentCity = {};
    // With no cities configured there is no page to index, and the at() in ShowCity would throw,
    // so opening ends here with only the back button left.
    if (_maxIndex < 0) {
        for (Button* button : {_btnNext.Get(), _btnPrevious.Get(), _btnNavigation.Get()})
            button->Self().SetActive(false);
        return;
    }
    // Has to run before ShowCity, because the front of the list picks the first page; when nothing
    // waits, page 0 opens.
    ComputeNewCities();
    if (!_newCity.empty()) _currentIndex = _newCity.front();
    ShowCity(0);
    Logistic::FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::OPEN_CITY);
}

void CityPopup::ComputeNewCities() {
    _newCity.clear();
    const auto& cities = Cities();
    for (int i = 0; i < static_cast<int>(cities.size()); ++i) {
        const CityData* saved = SavedCity(cities[i].ID);
        // A piece waits when it is found but missing from the city's placed list. If a city
        // requires 11, 12 and 13, with 11 and 12 found and 11 placed, then 12 makes the city wait.
        // Once 12 is placed the city leaves the list, although 13 is still to be found.
        const bool waits = std::ranges::any_of(cities[i].RequirePiece, [saved](int piece) {
            return IsFound(piece) && (!saved || std::ranges::count(saved->CollectedItem, piece) == 0);
        });
        if (waits) _newCity.push_back(i);
    }
    _btnNavigation->Self().SetActive(!_newCity.empty());
}

// Shows the city at _currentIndex, which the caller must have set already. The side says where the
// page comes from: 1 from the right, -1 from the left, 0 for no slide.
void CityPopup::ShowCity(int side) {
    _isLoading = true;
    _btnPrevious->Self().SetActive(_currentIndex != 0);
    _btnNext->Self().SetActive(_currentIndex != _maxIndex);

    _currentConfig = &Cities().at(static_cast<size_t>(_currentIndex));
    // The lookup adds an empty entry on the first visit, which the next line fills. Later visits
    // get the same page back and only refresh its contents.
    Ref<City>& page = _cityDictionary[_currentConfig->ID];
    if (!page) page = _currentConfig->Page.Instantiate(_content.Get()).Get<City>();
    page->Self().SetActive(true);

    const CityData& data = UserData::I().GetCityData(_currentConfig->ID);
    page->Show(&data, {.isFound = IsFound,
                       .place = [this](int piece) { return Place(piece); },
                       .showDetail = [this](int piece) { ShowDetail(piece); }});

    RectTransform& rect = page->Self().GetRect();
    const Ref<City> old = _currentCity;
    // There is nothing to slide from on the first page after opening, or when the same page is
    // shown again after a claim. The gate falls at once here, since no tween will end to lower it.
    if (side == 0 || !old || old == page) {
        rect.SetAnchoredPosition(Vec2(0));
        _isLoading = false;
    } else {
        // Two screen widths: on a screen 1080 wide with side 1, the new page starts at x = 2160
        // and moves to 0 while the old one moves from 0 to -2160.
        const float away = 2 * Screen().Size().x;
        rect.SetAnchoredPosition({away * static_cast<float>(side), 0});
        Tweens::AnchoredMoveX(rect, 0, SlideSeconds);
        Tweens::AnchoredMoveX(old->Self().GetRect(), -away * static_cast<float>(side), SlideSeconds)
            .OnComplete(*this, [this, old] {
                _isLoading = false;
                // The page that slid out is hidden, unless it has become the current one again in
                // the meantime.
                if (old && old != _currentCity) old->Self().SetActive(false);
            });
    }
    _currentCity = page;
    ShowChest();
}

// Reads the city's saved state at each call, so Place can refresh the chest without showing the
// whole page again.
void CityPopup::ShowChest() {
    const CityData& data = UserData::I().GetCityData(_currentConfig->ID);
    _currentCity->ShowChest(_currentConfig->RewardConfig.RewardData.CoinAmount, data.IsClear,
                            data.NextTimeToClaim, [this](bool isClear) { OnChestClick(isClear); });
}

bool CityPopup::Place(int pieceID) {
    const CityData* saved = SavedCity(_currentConfig->ID);
    // False tells the page that nothing was saved, because the piece isn't found or is already
    // placed. On success the save comes first, since the chest and the waiting list are both
    // worked out from it.
    if (!IsFound(pieceID) || (saved && std::ranges::count(saved->CollectedItem, pieceID) > 0)) return false;
    UserData::I().UpdateCityData(_currentConfig->ID, pieceID);
    ShowChest();
    ComputeNewCities();
    return true;
}

void CityPopup::ShowDetail(int pieceID) {
    const auto& pieces = ConfigManager::I().GetCityConfigData().SpecialItems();
    const auto found = std::ranges::find(pieces, pieceID, &CityConfigData::SpecialItemConfig::ID);
    CityItemDetailPopup::CityItemDetailPopupParam detail;
    // An id without configuration still opens the popup, with a record that carries little more
    // than the id.
    detail.item = found == pieces.end() ? CityConfigData::SpecialItemConfig{.ID = pieceID} : *found;
    detail.isUnlock = IsFound(pieceID);
    detail.playLevel = _playLevel;
    UIManager::I().Open(Define::UIName::CITY_ITEM_DETAIL_POPUP, detail);
}

void CityPopup::OnChestClick(bool isClear) {
    if (_isLoading) return;
    // Raised before the chest is asked for and held until ClaimChest ends, so a second tap can't
    // start another claim. A refusal shows the chest's details instead and lowers the gate at
    // once.
    _isLoading = true;
    const int cityID = _currentConfig->ID;
    const auto [opened, reward] = UserData::I().OpenChest(cityID);
    if (!opened) {
        _chestDetail->Show(isClear);
        _isLoading = false;
        return;
    }
    Logistic::FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::CLAIM_CITY_REWARD,
                                            {{"city_id", cityID}});
    _currentCity->OpenChest();
    Run(ClaimChest(Payout::Grant({{Goods::Coin, reward.CoinAmount}})));
}

// The chest's coins are the player's, and saved, before the first one flies: closing the popup, or the
// game, during the flight can neither lose them nor pay them twice.
Task<> CityPopup::ClaimChest(Payout payout) {
    // Lowers the gate when the coroutine's frame goes, whether it ran to its end or was destroyed
    // during a wait.
    const ScopeGuard done([this] { _isLoading = false; });
    const Ref<City> page = _currentCity;
    co_await Delay(CoinFlightDelay);
    co_await FlyCoins({.icon = _coinItemVFX,
                       .parent = page->CoinImageParent()->Self(),
                       .start = page->CoinImageParent(),
                       .through = {page->RandomRect(), page->RandomRect2()},
                       .target = _targetImage,
                       .onAllLaunched = [] { SoundManager::I().PlaySFX("Sfx-Coin"); }},
                      _targetRectOriginalSize, std::move(payout));
    co_await Delay(ShowAgainDelay);
    // Paging is gated during the claim, but the popup can have been closed and opened on another
    // city, so only a page still on show is refreshed.
    if (page == _currentCity) ShowCity(0);
}

void CityPopup::OnNextClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    if (_isLoading || _currentIndex >= _maxIndex) return;
    ++_currentIndex;
    ShowCity(1);
}

void CityPopup::OnPreviousClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    if (_isLoading || _currentIndex <= 0) return;
    --_currentIndex;
    ShowCity(-1);
}

void CityPopup::OnNavigationClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    if (_isLoading) return;
    if (_newCity.empty()) {
        _btnNavigation->Self().SetActive(false);
        return;
    }
    // Goes to the first waiting city, however far away: from index 4 to index 1 it is one slide
    // with side -1. That city stays at the front until its waiting pieces are placed.
    const int target = _newCity.front();
    if (target == _currentIndex) return;
    const int side = target < _currentIndex ? -1 : 1;
    _currentIndex = target;
    ShowCity(side);
}

void CityPopup::OnBackClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // Not held back by _isLoading, so the player can leave during a slide or a claim. The back key
    // takes this path too.
    CloseSelf();
    if (_close) _close();
}

}  // namespace Qelta::Game
