#pragma once

#include "framework/prelude.h"

namespace Engine {
class Button;
}

namespace Qelta::Game {

/// A small button of a level's scene that opens the picture of the tidy level. The level waits meanwhile.
class HintPictureButton final : public Component {
public:
    static void Describe(Type<HintPictureButton>& type);

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> _button;
};

}  // namespace Qelta::Game
