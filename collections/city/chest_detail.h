#pragma once

#include "framework/prelude.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// Says why a chest didn't open: the city isn't whole yet, or its chest is still filling.
class ChestDetail final : public Component {
public:
    static void Describe(Type<ChestDetail>& type);

    void Show(bool isClear);
    void Hide() { Self().SetActive(false); }

    Ref<Text> txtTitle;
    Ref<Text> txtDescription;
    Ref<Text> txtWait;

private:
    void OnCreate() override;

    Ref<Button> _btnClose;
};

}  // namespace Qelta::Game
