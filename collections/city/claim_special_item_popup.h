#pragma once

#include <functional>

#include "framework/ui/base_popup.h"
#include "shell/config/city_config_data.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Qelta::Game {

struct ClaimSpecialItemPopupParam : BaseViewParam {
    CityConfigData::SpecialItemConfig specialItemConfig;
    std::function<void()> close;  ///< after the close button has closed the popup
};

/// Shows a piece of a city that was just found in a level. The countdown stands still while it is open, and
/// it can't be closed during its first seconds.
class ClaimSpecialItemPopup final : public BasePopup {
public:
    static void Describe(Type<ClaimSpecialItemPopup>& type);

    void OnOpen(const ViewParam& param) override;

private:
    void OnCreate() override;
    Task<> ShowCloseButtonLater();
    void OnCloseButtonClick();

    Ref<Object> _goItem;
    Ref<Image> _imgItem;
    Ref<Button> _btnClose;
    ClaimSpecialItemPopupParam _claimSpecialItemPopupParam;
};

}  // namespace Qelta::Game
