#pragma once

#include "framework/prelude.h"

namespace Engine {
class Text;
}

namespace Qelta::Game {

/// The day's time in the game so far, as "mm:ss".
class OnlineTimeView final : public Component {
public:
    static void Describe(Type<OnlineTimeView>& type);

private:
    void OnUpdate() override;

    Ref<Text> _timerText;
};

}  // namespace Qelta::Game
