/*
 * Runs the collection book: a drag or a button opens a turn with BeginTurn, UpdateBook moves the
 * fold step by step, and Release closes the turn and draws the page that is now current. A
 * finger's turn gets its steps from OnUpdate and, once let go, from MoveForward or MoveBack, while
 * CityAutoFlip steps the same UpdateBook from its own coroutine. From BeginTurn until Release
 * _interactable is false and _isDragging true, which keeps a second turn from starting on pages
 * that still hang in the masks. The page number must change before Release, which draws from it.
 */
#include "collections/city/city_collection.h"

#include <algorithm>

#include "collections/city/city_item_detail_popup.h"
#include "collections/city/city_page.h"
#include "engine/input/input.h"
#include "engine/text/pattern.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/clip_rect.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/config_manager.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/home/play_level.h"
#include "shell/player/user_data.h"
#include "shell/transitions/level_transition.h"

namespace Qelta::Game {
namespace {

constexpr float ButtonSeconds = 0.5f;
constexpr float CompleteShare = 0.25f;  // of a page, enough to finish a turn

void SetX(Object& object, float x) {
    RectTransform& rect = object.GetRect();
    rect.SetAnchoredPosition({x, 0});
}

/// A side button's distance in from its edge of the screen; below 0 it is out of sight.
void SetEdge(RectTransform& button, float inset) {
    button.SetAnchoredPosition(
        {button.GetAnchors().min.x > 0.5f ? -inset : inset, button.AnchoredPosition().y});
}

// The anchor tells the side: a button anchored in the right half moves in with a negative x.
// ButtonIn puts the right button at -40 and the left one at 40; ButtonOut puts them at 220 and
// -220.
Tween MoveEdge(RectTransform& button, float inset) {
    return Tweens::AnchoredMoveX(button, button.GetAnchors().min.x > 0.5f ? -inset : inset, ButtonSeconds);
}

void MoveX(Object& object, float by) {
    RectTransform& rect = object.GetRect();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(by, 0));
}

}  // namespace

void CityCollection::Describe(Type<CityCollection>& type) {
    type.Field("_book", &CityCollection::_book).Required();
    type.Field("_oldLeft", &CityCollection::_oldLeft).Required();
    type.Field("_newLeft", &CityCollection::_newLeft).Required();
    type.Field("_oldRight", &CityCollection::_oldRight).Required();
    type.Field("_newRight", &CityCollection::_newRight).Required();
    type.Field("_maskOld", &CityCollection::_maskOld).Required();
    type.Field("_maskNew", &CityCollection::_maskNew).Required();
    type.Field("_maskCover", &CityCollection::_maskCover).Required();
    type.Field("_shadowRightToLeft", &CityCollection::_shadowRightToLeft).Required();
    type.Field("_hover", &CityCollection::_hover).Required();
    type.Field("_btnNext", &CityCollection::_btnNext).Required();
    type.Field("_btnPrevious", &CityCollection::_btnPrevious).Required();
    // Not required, so a book without a sound is valid, and Release tests it before playing.
    type.Field("_turnPageSfx", &CityCollection::_turnPageSfx);
    // StartFlip has two overloads, and the cast picks the one without arguments.
    type.Operation("StartFlip", static_cast<void (CityCollection::*)()>(&CityCollection::StartFlip));
    type.Operation("StartRightToLeft", &CityCollection::StartRightToLeft);
    type.Operation("StartLeftToRight", &CityCollection::StartLeftToRight);
    type.Operation("EndDrag", &CityCollection::EndDrag);
}

void CityCollection::OnStart() {
    _currentPage = 0;
    // The book lies open, so one page is half its width. All the turn's positions are counted in
    // this width, from the spine at 0.
    _width = _book->Size().x * 0.5f;
    _height = _book->Size().y;
    _city = ConfigManager::I().GetCityConfigData().Cities();
    _maskNew->Self().GetRect().SetSize({_width, _height});
    _emptyCity = {};
    _emptyCity.ID = -1;

    SetEdge(*_btnPrevious, ButtonOut);
    SetX(_oldLeft->Self(), -_width * 0.5f);
    SetX(_oldRight->Self(), _width * 0.5f);
    for (CityPage* page : {_oldLeft.Get(), _newLeft.Get(), _oldRight.Get(), _newRight.Get()}) {
        page->InitEvent([this](int city, int piece) { return GetItemCityState(city, piece); },
                        [this](int piece) { ShowCityItemDetail(piece); });
    }
    ShowPage();
    SetEdge(*_btnNext, _city.size() > 1 ? ButtonIn : ButtonOut);
}

std::string CityCollection::PageText(int page) const {
    return Format("{0}/{1}", page + 1, static_cast<int>(_city.size()));
}

void CityCollection::ShowPage() {
    _oldLeft->ShowPage(_emptyCity, "");
    // With no cities there is no page 0 to read, and at() would throw.
    if (!_city.empty())
        _oldRight->ShowPage(_city.at(static_cast<size_t>(_currentPage)), PageText(_currentPage));
    _newLeft->Self().SetActive(false);
    _newRight->Self().SetActive(false);
    _hover->SetActive(false);
}

float CityCollection::FoldX() const {
    return _hover->GetRect().AnchoredPosition().x;
}

// Lays out the pages and masks for a turn and shows the page it leads to. The caller must have
// checked that this page exists, as at() throws otherwise. Turning back mirrors the masks: the new
// page then shows left of the fold and the old one right of it.
void CityCollection::BeginTurn(FlipSide side) {
    _interactable = false;
    _flipSide = side;
    _isDragging = true;
    const bool toNext = side == FlipSide::RightToLeft;
    SetX(*_hover, toNext ? _width : 0);
    SetX(_oldRight->Self(), _width * 0.5f);
    SetX(_newRight->Self(), _width * 0.5f);
    // The flap starts outside the fold and is uncovered as it crosses it. With a width of 400, a
    // turn to the next page has the fold at 400 and the flap's centre at 600. When the fold is at
    // 300 the centre is at 400, and when it reaches 0 the centre is at -200, flat on the left
    // page.
    SetX(_newLeft->Self(), toNext ? _width * 1.5f : -_width * 0.5f);
    SetX(_maskNew->Self(), toNext ? _width * 0.5f : -_width * 0.5f);
    SetX(_maskOld->Self(), toNext ? -_width * 0.5f : _width * 0.5f);
    SetX(_maskCover->Self(), -_width * 0.5f);
    // Fold, masks and pages must be in place before this. The pages are positioned in the book's
    // space and keep their place on the screen as they change parent; a mask moved afterwards
    // would drag its page along.
    _oldRight->Self().SetParent(&_maskOld->Self(), Keep::WorldPlace);
    _newRight->Self().SetParent(&_maskNew->Self(), Keep::WorldPlace);
    _newLeft->Self().SetParent(&_maskCover->Self(), Keep::WorldPlace);
    _shadowRightToLeft->SetActive(true);
    _shadowRightToLeft->SetAsLastSibling();
    _newRight->Self().SetActive(true);
    _newLeft->Self().SetActive(true);
    _hover->SetAsLastSibling();
    _hover->SetActive(true);
    const int shown = toNext ? _currentPage + 1 : _currentPage - 1;
    _newRight->ShowPage(_city.at(static_cast<size_t>(shown)), PageText(shown));
    _newLeft->ShowPage(_emptyCity, "");
}

void CityCollection::UpdateBook(Vec2 point) {
    const float fold = FoldX();
    // Only the part of the movement that keeps the fold on the right page counts. With a width of
    // 400, the fold at 390 and the finger 30 further right, the target 420 is cut to 400 and d is
    // 10.
    const float d = std::clamp(fold + (point.x - _startPoint.x), 0.f, _width) - fold;
    MoveX(*_hover, d);
    MoveX(_oldRight->Self(), -d);
    MoveX(_newRight->Self(), -d);
    MoveX(_newLeft->Self(), d);
    // The next call measures from here, so a finger that went past the edge moves the fold again
    // as soon as it turns round.
    _startPoint = point;
}

void CityCollection::StartFlip() {
    // Notes where the finger went down. The drag operations below don't set _startPoint
    // themselves, so without this the first UpdateBook would measure from an old point and the
    // fold would jump.
    if (_interactable && !_isAutoDrag && !_isDragging) _startPoint = Input().PointerPosition();
}

void CityCollection::StartRightToLeft() {
    if (!_interactable || _isDragging || _currentPage + 1 >= PageCount()) return;
    _isManualDrag = true;
    BeginTurn(FlipSide::RightToLeft);
}

void CityCollection::StartLeftToRight() {
    if (!_interactable || _isDragging || _currentPage <= 0) return;
    _isManualDrag = true;
    BeginTurn(FlipSide::LeftToRight);
}

void CityCollection::OnUpdate() {
    if (_isManualDrag && !_interactable) UpdateBook(Input().PointerPosition());
}

void CityCollection::EndDrag() {
    if (!_isManualDrag) return;
    // Stops OnUpdate from following the pointer while the coroutine moves the fold. _isDragging
    // stays true, so no new turn starts before Release.
    _isManualDrag = false;
    const bool toNext = _flipSide == FlipSide::RightToLeft;
    const float fold = FoldX();
    // A quarter of the page is enough. With a width of 400, a turn forward completes with the fold
    // at 300 or less, and a turn back with it at 100 or more.
    const bool completes = toNext ? fold <= _width * (1 - CompleteShare) : fold >= _width * CompleteShare;
    Run(completes ? MoveForward() : MoveBack());
}

Task<> CityCollection::MoveFold(float distance, float direction) {
    // Whole frames only, with the distance spread evenly over them: 110 gives 4 frames of 27.5.
    // Under 25 there are no frames, the division below isn't reached, and Release covers the rest
    // in one jump.
    const int frames = static_cast<int>(distance) / DistancePerFrame;
    for (int i = 0; i < frames; ++i) {
        UpdateBook(_startPoint + Vec2(direction * distance / static_cast<float>(frames), 0));
        co_await NextFrame();
    }
}

Task<> CityCollection::MoveForward() {
    const bool toNext = _flipSide == FlipSide::RightToLeft;
    _startPoint = {FoldX(), 0};
    co_await MoveFold(toNext ? FoldX() : _width - FoldX(), toNext ? -1.f : 1.f);
    _currentPage += toNext ? 1 : -1;
    Release();
}

Task<> CityCollection::MoveBack() {
    const bool toNext = _flipSide == FlipSide::RightToLeft;
    _startPoint = {FoldX(), 0};
    co_await MoveFold(toNext ? _width - FoldX() : FoldX(), toNext ? 1.f : -1.f);
    Release();
}

void CityCollection::StartFlip(Vec2 point, FlipSide side) {
    if (!_interactable || _isDragging) return;
    const bool exists = side == FlipSide::RightToLeft ? _currentPage + 1 < PageCount() : _currentPage > 0;
    if (!exists) return;
    BeginTurn(side);
    _startPoint = point;
    _isAutoDrag = true;
}

void CityCollection::Release() {
    // The inner max keeps the upper bound at 0 for an empty book, since std::clamp needs bounds in
    // order.
    _currentPage = std::clamp(_currentPage, 0, std::max(0, PageCount() - 1));
    if (_turnPageSfx) _turnPageSfx->PlaySFX();
    // Listeners run while IsDragging is still true and the old page is still drawn, so a turn
    // started from one of them would be refused.
    onFlipFinish.Raise();
    _interactable = true;
    Object& book = _book->Self();
    // The pages have to leave the masks before ShowPage hides the fold, or the right page would
    // vanish with it.
    for (CityPage* page : {_oldRight.Get(), _newRight.Get(), _newLeft.Get()})
        page->Self().SetParent(&book, Keep::WorldPlace);
    SetX(_oldRight->Self(), _width * 0.5f);
    _shadowRightToLeft->SetActive(false);
    MoveEdge(*_btnNext, _currentPage + 1 >= PageCount() ? ButtonOut : ButtonIn);
    MoveEdge(*_btnPrevious, _currentPage > 0 ? ButtonIn : ButtonOut);
    ShowPage();
    _isDragging = false;
    _isManualDrag = false;
    _isAutoDrag = false;
}

std::pair<Asset<Sprite>, bool> CityCollection::GetItemCityState(int cityID, int pieceID) const {
    UserData::I().GetCityData(cityID);
    const auto& pieces = ConfigManager::I().GetCityConfigData().SpecialItems();
    const auto found = std::ranges::find(pieces, pieceID, &CityConfigData::SpecialItemConfig::ID);
    const bool isFound = std::ranges::count(UserData::I().CollectedSpecialItem(), pieceID) > 0;
    // A piece without a configuration gets an empty sprite, but can still count as found.
    return {found == pieces.end() ? Asset<Sprite>() : found->Stamp, isFound};
}

void CityCollection::ShowCityItemDetail(int pieceID) const {
    // The piece's ID without its last digit is the level looked up: piece 123 asks for level 12.
    // Without such a level the tap does nothing, not even a click.
    if (!LevelManager::I().GetLevelConfig(pieceID / 10)) return;
    SoundManager::I().PlaySFX("Sfx-Click");
    const auto& pieces = ConfigManager::I().GetCityConfigData().SpecialItems();
    const auto found = std::ranges::find(pieces, pieceID, &CityConfigData::SpecialItemConfig::ID);
    CityItemDetailPopup::CityItemDetailPopupParam detail;
    detail.item = found == pieces.end() ? CityConfigData::SpecialItemConfig{} : *found;
    detail.isUnlock = std::ranges::count(UserData::I().CollectedSpecialItem(), pieceID) > 0;
    detail.playLevel = playLevel;
    UIManager::I().Open(Define::UIName::CITY_ITEM_DETAIL_POPUP, detail);
}

// Turns by button.

void CityAutoFlip::Describe(Type<CityAutoFlip>& type) {
    type.Field("_book", &CityAutoFlip::_book).Required();
    type.Operation("FlipRightPage", &CityAutoFlip::FlipRightPage);
    type.Operation("FlipLeftPage", &CityAutoFlip::FlipLeftPage);
}

void CityAutoFlip::OnCreate() {
    // Release raises this for the finger's turns too, where clearing the flag changes nothing.
    _book->onFlipFinish.Add(*this, [this] { _isFlipping = false; });
}

void CityAutoFlip::FlipRightPage() {
    // Checked before the sound, so a press on the last page or during a turn stays silent. The
    // test also keeps Flip from moving pages that StartFlip refused to set up.
    if (_book->IsDragging() || _isFlipping || _book->currentPage() + 1 >= _book->PageCount()) return;
    SoundManager::I().PlaySFX("Sfx-Click");
    Run(Flip(FlipSide::RightToLeft));
}

void CityAutoFlip::FlipLeftPage() {
    if (_book->IsDragging() || _isFlipping || _book->currentPage() <= 0) return;
    SoundManager::I().PlaySFX("Sfx-Click");
    Run(Flip(FlipSide::LeftToRight));
}

Task<> CityAutoFlip::Flip(FlipSide side) {
    _isFlipping = true;
    CityCollection& book = *_book;
    const bool toNext = side == FlipSide::RightToLeft;
    const float width = book.width();
    const int frames = static_cast<int>(width) / CityCollection::DistancePerFrame;
    book.StartFlip(Vec2(toNext ? width : 0, 0), side);
    for (int i = 0; i < frames; ++i) {
        // Steps are counted from the starting edge, and the first is 0. With a width of 410 there
        // are 16 frames, the last at 375, and Release closes the remaining 35.
        const float step = static_cast<float>(CityCollection::DistancePerFrame * i);
        book.UpdateBook(Vec2(toNext ? width - step : step, 0));
        co_await NextFrame();
    }
    book.SetCurrentPage(book.currentPage() + (toNext ? 1 : -1));
    book.Release();
}

// The scene.

void Collection::Describe(Type<Collection>& type) {
    type.Field("backButton", &Collection::backButton).Required();
    type.Field("_cityCollection", &Collection::_cityCollection).Required();
}

void Collection::OnCreate() {
    backButton->OnClick.Add(*this, &Collection::OnBack);
    // The book passes this on to the piece's popup when one is opened, so it has to be set before
    // the first tap on a piece.
    _cityCollection->playLevel = [this](int levelID) { PlayLevel(levelID); };
}

void Collection::OnBack() {
    SoundManager::I().PlaySFX("Sfx-Click");
    LevelTransition::Show(Define::SceneName::LEVEL_SELECTION_SCENE, LevelTransition::Homeward);
}

void Collection::PlayLevel(int levelID) {
    PlayLevelByID(levelID);
}

}  // namespace Qelta::Game
