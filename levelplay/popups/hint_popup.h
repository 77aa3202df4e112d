#pragma once

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
}

namespace Qelta::Game {

/// Shows how the current level looks once it is tidy. Its picture is built once for each level.
class HintPopup final : public BasePopup {
public:
    static void Describe(Type<HintPopup>& type);

    void OnOpen(const ViewParam& param) override;

private:
    void OnCreate() override;
    void OnCloseButtonClick();

    Ref<Button> _closeButton;
    Ref<Object> _hintRoot;
    int _currentHintID = -1;  // the level whose picture is built
    Ref<Object> _currentHint;
};

}  // namespace Qelta::Game
