#pragma once

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

namespace Orbkit {

/// The controls of a developer's panel. Nothing is bound to them, and the game has no view of it.
class CheatPopup final : public BasePopup {
public:
    static void Describe(Type<CheatPopup>& type);

private:
    Ref<Slider> _petFeedRatioSlider;
    Ref<Button> _closeButton;
    Ref<Button> _coinsButton;
    Ref<Button> _petItemsButton;
    Ref<Button> _giftButton;
    Ref<Button> _boostersButton;
    Ref<Button> _levelsButton;
    Ref<Button> _citiesButton;
    Ref<Button> _reloadSceneButton;
    Ref<Button> _levelInterfaceButton;
    Ref<Button> _skipTutorialButton;
    Ref<Button> _levelSelectionButton;
    Ref<Button> _timeX100Button;
    Ref<Button> _timeX1Button;
};

}  // namespace Orbkit
