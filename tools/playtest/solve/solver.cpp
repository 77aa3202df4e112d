/*
 * Plays a level by asking a fixed table of solvers for a move, over and over, until the game's
 * state says that it is won. The table's order is a priority: the first solver that moves ends the
 * round, and the next round starts again from the top. When none moves, a short wait lets the game
 * run on. A loss, a long lull or a level that takes too long ends in a `Failure`.
 */
#include "tools/playtest/solve/solver.h"

#include <algorithm>

#include <fmt/format.h>

#include "gameplay/steps/state.h"
#include "levelplay/flow/general_game_manager.h"
#include "tools/playtest/command.h"
#include "tools/playtest/frames.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Game;

namespace {

constexpr double GlanceSeconds = 0.1;
constexpr double LongestLull = 20;    // seconds without a move
constexpr double LongestLevel = 900;  // ends moves that lead nowhere

SolverTable AllSolvers() {
    SolverTable solvers;
    AddViewSolvers(solvers);
    AddGuideSolvers(solvers);
    AddCameraSolvers(solvers);
    // Before the plain tidying, which would put back at random what they take out to make room.
    AddOrderSolvers(solvers);
    AddBoxSolvers(solvers);
    AddToolSolvers(solvers);
    AddFadeSolvers(solvers);
    AddRotationSolvers(solvers);
    AddPaintSolvers(solvers);
    AddStepSolvers(solvers);
    return solvers;
}

[[noreturn]] void GiveUp(std::string_view why) {
    Words steps;
    for (const State* step : FindAllInWorld<State>()) steps.push_back(step->Path());
    throw Failure(fmt::format("{}; the script is at [{}]", why, fmt::join(steps, ", ")));
}

}  // namespace

void PlayUntilWon() {
    const SolverTable solvers = AllSolvers();
    const double start = Time().RealNow();
    double lastMove = start;
    for (;;) {
        const EGameState state = GeneralGameManager::I().CurGameState.Value();
        // Looked at before the time limits, so a win by the last move counts even if that move ran
        // past them.
        if (state == EGameState::Win) return;
        if (state == EGameState::Lose) GiveUp("the level is lost");
        if (Time().RealNow() - lastMove > LongestLull) GiveUp("there is no move to make");
        if (Time().RealNow() - start > LongestLevel) GiveUp("the moves lead nowhere");

        if (std::ranges::any_of(solvers, [](Solver move) { return move(); })) {
            lastMove = Time().RealNow();
        } else {
            // Frames have to run here, since no touch did; otherwise the loop would look at the
            // same unchanged game until the lull ran out.
            RunSeconds(GlanceSeconds);
        }
    }
}

}  // namespace Playtest
