/*
 * Lets the solver play until the level is won, or put away a single thing, and answers a win with
 * the seconds that it took by the clock's RealNow.
 */
#include <nlohmann/json.hpp>

#include "tools/playtest/command.h"
#include "tools/playtest/solve/solver.h"

namespace Playtest {
namespace {

void Solve(const Call& call) {
    const double start = Engine::Time().RealNow();
    PlayUntilWon();
    call.answer["seconds"] = Engine::Time().RealNow() - start;
}

void Tidy(const Call& /*call*/) {
    if (!PutAwayOne()) throw Failure("there is nothing to put away");
}

}  // namespace

void AddSolveCommand(CommandTable& commands) {
    commands.push_back({"solve", "", Solve});
    commands.push_back({"tidy", "", Tidy});
}

}  // namespace Playtest
