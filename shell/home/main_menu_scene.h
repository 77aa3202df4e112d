#pragma once

#include "framework/prelude.h"

namespace Engine {
class Button;
}

namespace Qelta::Game {

/// The pet's screen: a second hub, with Play and the way back to the levels.
class MainMenuScene final : public Component {
public:
    static void Describe(Type<MainMenuScene>& type);

private:
    void OnCreate() override;
    /// The pet's tutorial points at this screen, and goes with it.
    void OnDestroy() override;
    void OnLevelSelectionButtonClick();
    void OnPlayButtonClick();

    Ref<Button> _levelSelectionButton;
    Ref<Object> _levelSelectionRedMark;
    Ref<Button> _playButton;
};

}  // namespace Qelta::Game
