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

}  // namespace

void AddSolveCommand(CommandTable& commands) {
    commands.push_back({"solve", "", Solve});
}

}  // namespace Playtest
