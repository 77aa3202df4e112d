#pragma once

#include <functional>
#include <vector>

#include <boost/describe/enum.hpp>

#include "shell/config/city_config_data.h"

namespace Engine {
class Button;
class ClipRect;
}  // namespace Engine

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Game {

class CityPage;

BOOST_DEFINE_ENUM_CLASS(FlipSide, RightToLeft, LeftToRight)

/// The collection book: a blank left page and a city on the right, turned by the finger or by buttons.
///
/// The fold is `_hover`, whose x runs from 0 at the spine to `width` at the right edge. The three masks ride
/// on it: the old right page shows left of the fold, the new one right of it, and the flap over both. Each
/// step of the fold moves the pages in the masks back by as much, so that they stay put on the screen, and
/// the flap forward by as much, so that it travels twice as fast as the fold.
class CityCollection final : public Component {
public:
    /// The fold's nominal travel per frame in turns that play by themselves, in pixels.
    static constexpr int DistancePerFrame = 25;
    static constexpr float ButtonIn = 40;
    static constexpr float ButtonOut = -220;  // wholly off the screen

    static void Describe(Type<CityCollection>& type);

    // Bound to the finger's events on the book.
    void StartFlip();
    void StartRightToLeft();
    void StartLeftToRight();
    void EndDrag();

    // For the buttons' turns.
    void StartFlip(Vec2 point, FlipSide side);
    void UpdateBook(Vec2 point);
    /// Ends the turn in progress.
    void Release();

    float width() const { return _width; }
    int currentPage() const { return _currentPage; }
    void SetCurrentPage(int page) { _currentPage = page; }
    int PageCount() const { return static_cast<int>(_city.size()); }
    bool IsDragging() const { return _isDragging; }

    Event<> onFlipFinish;
    std::function<void(int levelID)> playLevel;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowPage();
    void BeginTurn(FlipSide side);
    Task<> MoveForward();
    Task<> MoveBack();
    Task<> MoveFold(float distance, float direction);
    std::pair<Asset<Sprite>, bool> GetItemCityState(int cityID, int pieceID) const;
    void ShowCityItemDetail(int pieceID) const;
    float FoldX() const;
    std::string PageText(int page) const;

    Ref<RectTransform> _book;
    Ref<CityPage> _oldLeft;
    Ref<CityPage> _newLeft;
    Ref<CityPage> _oldRight;
    Ref<CityPage> _newRight;
    Ref<ClipRect> _maskOld;
    Ref<ClipRect> _maskNew;
    Ref<ClipRect> _maskCover;
    Ref<Object> _shadowRightToLeft;
    Ref<Object> _hover;
    Ref<RectTransform> _btnNext;
    Ref<RectTransform> _btnPrevious;
    Asset<SoundSO> _turnPageSfx;

    float _width = 0;
    float _height = 0;
    int _currentPage = 0;
    bool _interactable = true;
    bool _isManualDrag = false;
    bool _isAutoDrag = false;
    bool _isDragging = false;
    FlipSide _flipSide = FlipSide::RightToLeft;
    std::vector<CityConfigData::CityConfig> _city;
    CityConfigData::CityConfig _emptyCity;
    Vec2 _startPoint{0};
};

/// Turns the book's pages for the next and previous buttons, a step a frame.
class CityAutoFlip final : public Component {
public:
    static void Describe(Type<CityAutoFlip>& type);

    void FlipRightPage();
    void FlipLeftPage();

private:
    void OnCreate() override;
    Task<> Flip(FlipSide side);

    Ref<CityCollection> _book;
    bool _isFlipping = false;
};

/// The scene of the book: its way back home, and the levels that its pieces lead to.
class Collection final : public Component {
public:
    static void Describe(Type<Collection>& type);

    void PlayLevel(int levelID);

private:
    void OnCreate() override;
    void OnBack();

    Ref<Button> backButton;
    Ref<CityCollection> _cityCollection;
};

}  // namespace Qelta::Game
