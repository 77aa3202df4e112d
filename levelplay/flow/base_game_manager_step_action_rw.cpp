/*
 * Adds a script to the level: items are locked during the set-up, the main state machine starts
 * once the level has, and state changes of all its machines reach two virtual handlers.
 */
#include "levelplay/flow/base_game_manager_step_action_rw.h"

#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/steps/state_machine.h"

namespace Qelta::Game {

void BaseGameManager_StepActionRW::Describe(Type<BaseGameManager_StepActionRW>& type) {
    type.Base<BaseGameManager>();
    type.Field("_stateMachine", &BaseGameManager_StepActionRW::_stateMachine).Required();
    type.Field("_subStateMachines", &BaseGameManager_StepActionRW::_subStateMachines);
}

void BaseGameManager_StepActionRW::OnCreate() {
    BaseGameManager::OnCreate();
    // The base call above fills this list, so the lock has to come after it.
    for (const auto& item : _itemDragIntoBoxControllers) item->CanDropIntoBox = false;
}

void BaseGameManager_StepActionRW::OnStart() {
    BaseGameManager::OnStart();
    _stateMachine->Init();
    _stateMachine->StartMachine();
    // Listening starts after the machine does, so states entered within `StartMachine` itself
    // aren't passed to the handlers.
    Watch(*_stateMachine);
    for (const Ref<StateMachine>& machine : _subStateMachines) Watch(*machine);
}

void BaseGameManager_StepActionRW::Watch(StateMachine& machine) {
    machine.OnStateEntered.Add(*this, &BaseGameManager_StepActionRW::StateMachine_OnStateEntered);
    machine.OnStateExited.Add(*this, &BaseGameManager_StepActionRW::StateMachine_OnStateExited);
}

}  // namespace Qelta::Game
