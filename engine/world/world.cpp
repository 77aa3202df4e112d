/*
 * Installs the services, drives each frame through its phases and tears everything down in a set
 * order. `_services` owns the services in order of installation, while `_servicesByKey` finds them
 * by a number per type. `Service` reaches both through the current world, so that pointer is set
 * before the first install and cleared after the last service is gone.
 */
#include "engine/world/world.h"

#include <stdexcept>

#include "engine/content/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/task/scheduler.h"
#include "engine/world/clock.h"
#include "engine/world/random.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

World::World(const WorldSettings& settings) {
    if (current) throw std::logic_error("there is one world at a time");
    current = this;
    Install<Clock>(settings.wallStartMs);
    Install<RandomSource>(settings.seed);
    Install<Assets>(settings.contentFolders, *settings.types);
    Install<Scheduler>();
    Install<Stage>();
    Install<Scenes>();
}

World::~World() {
    _isQuitting = true;
    Service<Scheduler>().CancelAll();  // first, so that scope guards find everything in working order
    Service<Stage>().FinishEverything();
    Service<Scheduler>().CancelAll();
    OnEnding.Raise();
    Service<Stage>().DestroyEverything();
    Service<Scheduler>().CancelAll();
    Service<Assets>().Clear();
    while (!_services.empty()) {
        // Held until the end of the loop body, so a service's slot is already null when its
        // destructor runs, while older services can still be found.
        const OwnedService last = std::move(_services.back());
        _services.pop_back();
        _servicesByKey[last.key] = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) ThrowEmpty();
    return *current;
}

void World::RunFrame(double realSeconds) {
    Stage& stage = Service<Stage>();
    Scheduler& scheduler = Service<Scheduler>();

    Time().BeginFrame(realSeconds);
    On(Phase::Input).Raise();
    RunFixedSteps();
    stage.Update();
    scheduler.Poll(Wait::Moment::AfterUpdate);
    On(Phase::Tweens).Raise();
    On(Phase::Animation).Raise();
    stage.LateUpdate();
    On(Phase::Layout).Raise();
    On(Phase::Draw).Raise();
    scheduler.Poll(Wait::Moment::EndOfFrame);
    stage.DestroyDoomed();
    Service<Scenes>().Advance();
    On(Phase::FrameEnd).Raise();
}

void World::RunFixedSteps() {
    // Catches up in whole steps: with two and a half steps of time outstanding it runs two, and
    // the half waits for a later frame.
    while (_fixedTime + Clock::FixedStep <= Time().Now()) {
        _fixedTime += Clock::FixedStep;
        Service<Stage>().FixedUpdate();
        On(Phase::Contacts).Raise();
    }
}

void World::SetPaused(bool isPaused) {
    // The new state is stored before anyone is told, and setting the same state again tells
    // nobody.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    Service<Stage>().TellPause(isPaused);
    OnAllTold.Raise();
}

void World::SetFocused(bool isFocused) {
    if (std::exchange(_isFocused, isFocused) == isFocused) return;
    Service<Stage>().TellFocus(isFocused);
    OnAllTold.Raise();
}

void World::Quit() {
    if (std::exchange(_isQuitting, true)) return;
    Service<Stage>().TellQuit();
    OnAllTold.Raise();
}

size_t World::NewKey() {
    // Counted for the whole process, so a type keeps its number from one world to the next.
    static size_t count = 0;
    return count++;
}

void World::Adopt(size_t key, void* service, ErasedPointer owner) {
    if (key >= _servicesByKey.size()) _servicesByKey.resize(key + 1);
    // If this throws, `owner` still holds the new service and deletes it.
    if (_servicesByKey[key]) throw std::logic_error("a service was installed twice");
    _servicesByKey[key] = service;
    _services.push_back({key, std::move(owner)});
}

}  // namespace Engine
