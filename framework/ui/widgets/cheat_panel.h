#pragma once

#include "framework/prelude.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Qelta::Game {

/// Marks the panel that holds the cheat button.
class CheatPanel final : public Component {
public:
    static void Describe(Type<CheatPanel>& type);

private:
    Ref<Button> _cheatButton;
};

}  // namespace Qelta::Game
