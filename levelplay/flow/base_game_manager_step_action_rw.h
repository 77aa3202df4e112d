#pragma once

#include "levelplay/flow/base_game_manager.h"

namespace Qelta::Game {

class StateMachine;

/// The manager of a level that has a script. No item can be dropped into a box until a step allows it.
class BaseGameManager_StepActionRW : public BaseGameManager {
public:
    static void Describe(Type<BaseGameManager_StepActionRW>& type);

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void StateMachine_OnStateEntered(Object& /*state*/) {}
    virtual void StateMachine_OnStateExited(Object& /*state*/) {}

    Ref<StateMachine> _stateMachine;

private:
    void Watch(StateMachine& machine);

    std::vector<Ref<StateMachine>> _subStateMachines;
};

}  // namespace Qelta::Game
