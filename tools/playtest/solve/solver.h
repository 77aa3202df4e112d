#pragma once

#include <vector>

#include "engine/core/function_ref.h"
#include "framework/prelude.h"

namespace Playtest {

/// Makes one move for its kind of thing, by touches alone. False if it sees none to make now.
///
/// A touch runs frames, in which things may be destroyed: return after the move, and look afresh next time.
using Solver = bool (*)();
using SolverTable = std::vector<Solver>;

// One file of this folder each. `PlayUntilWon` asks them in turn, and starts over after each move.
void AddViewSolvers(SolverTable& solvers);
/// Pans a level that is wider than the screen.
void AddCameraSolvers(SolverTable& solvers);
void AddGuideSolvers(SolverTable& solvers);
void AddBoxSolvers(SolverTable& solvers);
void AddToolSolvers(SolverTable& solvers);
void AddFadeSolvers(SolverTable& solvers);
void AddRotationSolvers(SolverTable& solvers);
void AddPaintSolvers(SolverTable& solvers);
void AddStepSolvers(SolverTable& solvers);
/// The orders that boxes judge; kept in step_solvers.cpp beside the steps' own.
void AddOrderSolvers(SolverTable& solvers);

/// Presses the front popup's close button, or else its first. False if no popup with a button shows.
bool ClosePopup();

/// Drags one loose item of the current steps into its box, as `PlayUntilWon` would. False if none can go.
bool PutAwayOne();

/// Throws `Failure`, saying where the script stands, if the level is lost or nothing moves it on.
void PlayUntilWon();

/// The solver for a kind of step or tool: offers `Move` each active, enabled `T` until it takes one. Only the
/// current steps are active.
template <class T, bool (*Move)(T&)>
bool ForEach() {
    for (T* component : Engine::FindAllInWorld<T>()) {
        if (component->IsActiveAndEnabled() && Move(*component)) return true;
    }
    return false;
}

}  // namespace Playtest
