#pragma once

#include "gameplay/steps/state.h"

namespace Qelta::Template::Organization {

/// A pause in the script, on its first visit only.
class Step_WaitTime final : public Game::State {
public:
    static void Describe(Type<Step_WaitTime>& type);

private:
    void OnStart() override { Finish(_waitingTime); }

    float _waitingTime = 1;  // seconds of game time
};

}  // namespace Qelta::Template::Organization
