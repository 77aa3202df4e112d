#pragma once

#include "levelplay/flow/base_game_manager.h"

namespace Qelta::Template::Organization {
class State;
class StateMachine;
}  // namespace Qelta::Template::Organization

namespace Qelta::Game {

/// The manager of a level that has a script. No item can be dropped into a box until a step allows it.
class BaseGameManager_StepActionRW : public BaseGameManager {
public:
    static void Describe(Type<BaseGameManager_StepActionRW>& type);

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void StateMachine_OnStateEntered(Template::Organization::State& /*state*/) {}
    virtual void StateMachine_OnStateExited(Template::Organization::State& /*state*/) {}

    Ref<Template::Organization::StateMachine> _stateMachine;

private:
    void Watch(Template::Organization::StateMachine& machine);

    std::vector<Ref<Template::Organization::StateMachine>> _subStateMachines;
};

}  // namespace Qelta::Game
