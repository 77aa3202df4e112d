#include "levelplay/boosters/base_item.h"
#include "levelplay/guide/guider.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/solve/aim.h"
#include "tools/playtest/solve/solver.h"
#include "tools/playtest/target.h"

namespace Playtest {

using namespace Qelta::Game;

namespace {

constexpr double ListenSeconds = 0.5;

/// Does what the first level's guide asks for: a tap to go on, or the use of the booster that it presents.
bool Follow(Guider& guide) {
    if (const Engine::Object* blocker = guide.TapToGoOn()) {
        if (!TryTap(*blocker)) return false;
        RunSeconds(ListenSeconds);
        return true;
    }
    if (const BaseItem* booster = guide.BoosterToUse()) {
        Tap(ScreenPointOf(booster->Self()));
        RunSeconds(ListenSeconds);
        return true;
    }
    return false;
}

}  // namespace

void AddGuideSolvers(SolverTable& solvers) {
    solvers.push_back(ForEach<Guider, Follow>);
}

}  // namespace Playtest
