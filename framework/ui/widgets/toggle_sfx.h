#pragma once

#include "framework/audio/sound_so.h"
#include "framework/prelude.h"

namespace Qelta::Game {

/// Plays a sound when its toggle is switched on.
class ToggleSfx final : public Component {
public:
    static void Describe(Type<ToggleSfx>& type);

private:
    void OnCreate() override;

    Asset<SoundSO> _sfx;
};

}  // namespace Qelta::Game
