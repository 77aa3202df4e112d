#pragma once

#include "framework/prelude.h"

namespace Qelta::Game {

/// Lets a level's scene be launched by itself, without the start-up scene. The scene must then also hold the
/// managers that need content: the views, the sounds, the catalogue and the drop effects.
class InittializeDataForTest final : public Component {
private:
    void OnCreate() override;
};

}  // namespace Qelta::Game
