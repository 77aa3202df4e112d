/*
 * Commands that pass time, set the wall clock or start the game anew. Each hands its argument to
 * the frame loop, the engine's clock or the session.
 */
#include <stdexcept>

#include "engine/world/clock.h"
#include "tools/playtest/command.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/session.h"

namespace Playtest {

void AddAppCommands(CommandTable& commands) {
    commands.push_back({"wait", "SECONDS", [](const Call& call) { RunSeconds(call.Number(0)); }});
    commands.push_back({"background", "SECONDS", [](const Call& call) { StayInBackground(call.Number(0)); }});
    // A time that can't be parsed becomes a Failure, like other faults of a command. A clock that
    // refuses to be set is reported too, rather than passed over.
    commands.push_back({"clock", "TIME", [](const Call& call) {
                            int64_t unixMs = 0;
                            try {
                                unixMs = ParseInstant(call.arguments[0]);
                            } catch (const std::invalid_argument& error) {
                                throw Failure(error.what());
                            }
                            if (!Engine::Time().SetWall(unixMs))
                                throw Failure("the wall clock is the device's");
                        }});
    // Without SECONDS this passes 0.
    commands.push_back(
        {"relaunch", "[SECONDS]", [](const Call& call) { call.session.Relaunch(call.Number(0)); }});
}

}  // namespace Playtest
