#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/ui/base_popup.h"
#include "shell/claim/payout.h"
#include "shell/config/city_config_data.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Qelta::Game {

class ChestDetail;
class City;
struct CityData;

struct CityPopupParams : BaseViewParam {
    std::function<void(int levelID)> playLevel;  ///< the popup doesn't close itself for it
    std::function<void()> close;                 ///< after the back button has closed the popup
};

/// Where found pieces are put into their cities, one city's page at a time, and where a whole city's chest
/// pays its coins.
class CityPopup final : public BasePopup {
public:
    static void Describe(Type<CityPopup>& type);

    void OnOpen(const ViewParam& param) override;
    void HandleOnKeyBack() override { OnBackClick(); }

    /// Index in the book's cities of the page on show.
    int CurrentIndex() const { return _currentIndex; }
    /// Indexes of the cities that have a found piece still to place, in book order.
    const std::vector<int>& NewCities() const { return _newCity; }

private:
    void OnCreate() override;
    void ComputeNewCities();
    void ShowCity(int side);
    void ShowChest();
    bool Place(int pieceID);
    void ShowDetail(int pieceID);
    void OnChestClick(bool isClear);
    Task<> ClaimChest(Payout payout);

    void OnNextClick();
    void OnPreviousClick();
    void OnNavigationClick();
    void OnBackClick();

    Ref<Object> _content;
    Ref<Button> _btnNext;
    Ref<Button> _btnPrevious;
    Ref<Button> _btnBack;
    Ref<Button> _btnNavigation;
    Ref<Image> _targetImage;
    Ref<Image> _coinItemVFX;
    Ref<ChestDetail> _chestDetail;

    Vec2 _targetRectOriginalSize{0};
    std::map<int, Ref<City>> _cityDictionary;
    int _currentIndex = 0;
    int _maxIndex = 0;
    const CityConfigData::CityConfig* _currentConfig = nullptr;
    Ref<City> _currentCity;
    std::vector<int> _newCity;
    bool _isLoading = false;
    std::function<void(int)> _playLevel;
    std::function<void()> _close;
};

}  // namespace Qelta::Game
