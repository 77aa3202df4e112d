#pragma once

#include <string>

#include "gameplay/steps/state_machine.h"
#include "tests/support/tool_test.h"

namespace Testing {

/// A test of a level's script: a "Script" of a "First" step, then "Second" and "Last", beside other things.
class ScriptTest : public ToolTest {
protected:
    /// `firstStep` is the components of the first step, and may go on with its children. The script starts.
    void BuildScript(std::string_view firstStep, std::string_view objects) {
        Build(
            fmt::format(R"({}{}{{"name": "Script", "StateMachine": {{"_defaultState": "First"}}, "children": [
            {{"name": "First", "active": false, {}}}, {{"name": "Second", "State": {{}}}}, {{"name": "Last"}}]}})",
                        objects, objects.empty() ? "" : ", ", firstStep));
        Script().Init();
        Script().StartMachine();
    }

    static Qelta::Game::StateMachine& Script() { return The<Qelta::Game::StateMachine>("Script"); }
    static std::string Current() { return Script().CurrentState() ? Script().CurrentState()->Name() : ""; }
};

}  // namespace Testing
