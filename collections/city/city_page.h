#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "shell/config/city_config_data.h"

namespace Engine {
class Button;
class Image;
class Text;
struct Material;
}  // namespace Engine

namespace Qelta::Game {

/// One page of the collection book: a city's name, a picture for each of its pieces, and the page number.
class CityPage final : public Component {
public:
    struct CityItem {
        static void Describe(Type<CityItem>& type);

        Ref<Button> btnItem;
        Ref<Image> imgItem;
    };
    /// The picture of a piece, and whether the player has found it.
    using GetCityState = std::function<std::pair<Asset<Sprite>, bool>(int cityID, int pieceID)>;
    using ShowCityDetail = std::function<void(int pieceID)>;

    static void Describe(Type<CityPage>& type);

    void InitEvent(GetCityState getCityState, ShowCityDetail showCityDetail);
    /// A city with id -1 is the blank page.
    void ShowPage(const CityConfigData::CityConfig& city, const std::string& pageText);

private:
    Ref<Text> _txtCityName;
    std::vector<CityItem> _cityItems;
    Ref<Text> _txtPage;
    Ref<Object> _goBlank;  // what the blank page shows in place of a city
    Asset<Material> _lockMaterial;
    GetCityState _getCityState;
    ShowCityDetail _showCityDetail;
};

}  // namespace Qelta::Game
