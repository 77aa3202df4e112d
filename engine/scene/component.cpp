/*
 * Moves a component through creation, enabling, disabling and destruction, calling its hooks on
 * the way. `_life` tells how far it has come, and `_enabledSpan` is held exactly while it counts
 * as enabled. The steps compare these with what is due, so calling one again changes nothing.
 */
#include "engine/scene/component.h"

#include "engine/content/type.h"
#include "engine/scene/stage.h"
#include "engine/world/world.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const {
    return _object->Path() + " (" + _type->name + ")";
}

void Component::SetEnabled(bool isEnabled) {
    // Kept even while the object is inactive, and taken into account when it is next activated.
    _isEnabled = isEnabled;
    EnableOrDisableIfDue();
}

void Component::DestroyComponent() {
    Service<Stage>().Doom(*this);
}

Job Component::Run(Task<> routine) {
    if (_life == Life::Destroyed || !_object->IsActiveInHierarchy()) return {};
    return _routines.Run(std::move(routine), GetHandle());
}

Job Component::RunTask(Task<> task) {
    if (_life == Life::Destroyed) return {};
    return _tasks.Run(std::move(task), GetHandle());
}

void Component::CreateIfDue() {
    if (_life != Life::Dormant || !_object->IsActiveInHierarchy()) return;
    // Until `OnCreate` returns, this state stops a nested call from creating again, and holds back
    // `OnEnable`.
    _life = Life::Creating;
    Guarded(GetHandle(), [this] { OnCreate(); });
    _life = Life::Created;
}

void Component::EnableOrDisableIfDue() {
    // Comes before the early return, since a disabled component may have routines too. Disabling
    // the component alone leaves them running.
    if (!_object->IsActiveInHierarchy()) _routines.Cancel();

    const bool shouldRun = _life == Life::Created && _isEnabled && _object->IsActiveInHierarchy();
    if (shouldRun == IsActiveAndEnabled()) return;
    if (shouldRun) {
        _enabledSpan = Handle::Acquire(*this);
        Service<Stage>().Enlist(*this);
        Guarded(GetHandle(), [this] { OnEnable(); });
    } else {
        // Released before the hook, so `OnDisable` already finds the component inactive.
        _enabledSpan.Release();
        Guarded(GetHandle(), [this] { OnDisable(); });
    }
}

void Component::Finish() {
    // Marked first, so that the next call disables it and its hooks can't start new routines or
    // tasks.
    const bool wasCreated = std::exchange(_life, Life::Destroyed) == Life::Created;
    EnableOrDisableIfDue();
    _routines.Cancel();
    _tasks.Cancel();
    if (wasCreated) Guarded(GetHandle(), [this] { OnDestroy(); });
}

}  // namespace Engine
