/*
 * Ties the names of the panel's slider and buttons to their members; opening, closing and the back
 * key work as in `BasePopup`, since the class overrides none of them.
 */
#include "framework/ui/cheat_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace Orbkit {

void CheatPopup::Describe(Type<CheatPopup>& type) {
    type.Base<BasePopup>();
    // None of these references is marked as required, unlike those of `NoticePopup`. A new control
    // takes a member in the header and a line here.
    type.Field("_petFeedRatioSlider", &CheatPopup::_petFeedRatioSlider);
    type.Field("_closeButton", &CheatPopup::_closeButton);
    type.Field("_coinsButton", &CheatPopup::_coinsButton);
    type.Field("_petItemsButton", &CheatPopup::_petItemsButton);
    type.Field("_giftButton", &CheatPopup::_giftButton);
    type.Field("_boostersButton", &CheatPopup::_boostersButton);
    type.Field("_levelsButton", &CheatPopup::_levelsButton);
    type.Field("_citiesButton", &CheatPopup::_citiesButton);
    type.Field("_reloadSceneButton", &CheatPopup::_reloadSceneButton);
    type.Field("_levelInterfaceButton", &CheatPopup::_levelInterfaceButton);
    type.Field("_skipTutorialButton", &CheatPopup::_skipTutorialButton);
    type.Field("_levelSelectionButton", &CheatPopup::_levelSelectionButton);
    type.Field("_timeX100Button", &CheatPopup::_timeX100Button);
    type.Field("_timeX1Button", &CheatPopup::_timeX1Button);
}

}  // namespace Orbkit
