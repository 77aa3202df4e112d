#include "tools/playtest/command.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/session.h"

namespace Playtest {

void AddAppCommands(CommandTable& commands) {
    commands.push_back({"wait", "SECONDS", [](const Call& call) { RunSeconds(call.Number(0)); }});
    commands.push_back({"background", "SECONDS", [](const Call& call) { StayInBackground(call.Number(0)); }});
    commands.push_back(
        {"relaunch", "[SECONDS]", [](const Call& call) { call.session.Relaunch(call.Number(0)); }});
}

}  // namespace Playtest
