#pragma once

#include <vector>

#include "gameplay/steps/state.h"

namespace Qelta::Template::Organization {

/// Runs several scripts side by side, and ends when all of them have.
class Step_MultipleStep final : public Game::State {
public:
    static void Describe(Type<Step_MultipleStep>& type);

private:
    void OnEnable() override;

    std::vector<Ref<Game::StateMachine>> _subStateMachines;
    size_t _completedCount = 0;
};

}  // namespace Qelta::Template::Organization
