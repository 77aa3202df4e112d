#include "gameplay/steps/step_multiple_step.h"

#include "gameplay/steps/state_machine.h"

namespace Qelta::Template::Organization {

void Step_MultipleStep::Describe(Type<Step_MultipleStep>& type) {
    type.Base<State>();
    type.Field("_subStateMachines", &Step_MultipleStep::_subStateMachines).Required();
}

void Step_MultipleStep::OnEnable() {
    _completedCount = 0;
    for (const auto& machine : _subStateMachines) {
        machine->Init();
        machine->Exit();  // of an earlier visit, which doesn't count
        // Before the start, in which a short script may already end.
        machine->OnLastStateExited.WhileEnabled(*this, [this] {
            if (++_completedCount == _subStateMachines.size()) Finish();
        });
        machine->StartMachine();
    }
}

}  // namespace Qelta::Template::Organization
