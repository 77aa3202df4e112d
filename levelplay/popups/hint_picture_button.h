#pragma once

#include "framework/prelude.h"

namespace Engine {
class Button;
}

namespace Qelta::Game {

/// A small button of a level's scene that opens the picture of the tidy level. The level waits meanwhile.
/// The picture is rasterised ahead while the level lasts, since it is large.
class HintPictureButton final : public Component {
public:
    static void Describe(Type<HintPictureButton>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick();

    Ref<Button> _button;
    Asset<ObjectTemplate> _hint;  // the current level's, whose picture is rasterised ahead
};

}  // namespace Qelta::Game
