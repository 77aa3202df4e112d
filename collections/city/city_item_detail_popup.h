#pragma once

#include <functional>

#include "framework/ui/base_popup.h"
#include "shell/config/city_config_data.h"

namespace Engine {
class Button;
class Image;
class Text;
struct Material;
}  // namespace Engine

namespace Qelta::Game {

/// A piece of a city, up close: its name and story once it is found, and otherwise the level that hides it,
/// with a button to play that level.
class CityItemDetailPopup final : public BasePopup {
public:
    struct CityItemDetailPopupParam : BaseViewParam {
        CityConfigData::SpecialItemConfig item;
        bool isUnlock = false;  ///< the piece has been found
        std::function<void(int levelID)> playLevel;
    };

    static void Describe(Type<CityItemDetailPopup>& type);

    void OnOpen(const ViewParam& param) override;

private:
    void OnCreate() override;
    void OnReplayClick();

    Ref<Image> _imgCityItem;
    Ref<Text> _txtCityName;
    Ref<Text> _txtCityDescription;
    Ref<Button> _btnClose;
    Asset<Material> _lockMaterial;
    Ref<Button> _btnReplay;
    Ref<Text> _txtReplay;

    std::function<void(int)> _playLevel;
    int _cacheLevel = 0;
};

}  // namespace Qelta::Game
