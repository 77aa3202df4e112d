/*
 * Owns the root of the scene, runs the components' per-frame hooks and carries out destruction.
 * Newly enabled components wait in _newcomers, are started before the next hook and then join the
 * rosters of the hooks they want. Doomed objects and components wait in queues until DestroyDoomed
 * finishes, detaches and frees them. Callbacks may enable or doom more at any point, so the lists
 * are walked in ways that allow for it.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

Component* Enabled(Handle span) {
    return static_cast<Component*>(span.Resolve());
}

}  // namespace

Stage::Stage() : _root(Object::CreateDetached("")) {
    _root->_isStageRoot = true;
    // Set by hand, because SpreadActivity needs a live parent and the root has none.
    _root->_isActiveInHierarchy = true;
}

void Stage::FixedUpdate() {
    Call(_fixedUpdating, &Component::OnFixedUpdate, &Component::_fixedUpdates);
}

void Stage::Update() {
    Call(_updating, &Component::OnUpdate, &Component::_updates);
}

void Stage::LateUpdate() {
    Call(_lateUpdating, &Component::OnLateUpdate, &Component::_lateUpdates);
}

void Stage::TellPause(bool isPaused) {
    Tell([=](Component& component) { component.OnAppPause(isPaused); });
}

void Stage::TellFocus(bool isFocused) {
    Tell([=](Component& component) { component.OnAppFocus(isFocused); });
}

void Stage::TellQuit() {
    Tell([](Component& component) { component.OnAppQuit(); });
}

void Stage::Enlist(Component& component) {
    _newcomers.push_back(component._enabledSpan);
}

void Stage::StartNewcomers() {
    // NOLINTNEXTLINE(modernize-loop-convert): a start may enable further components
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        // A copy, since OnStart may enlist more components and so move the list's storage.
        const Handle span = _newcomers[i];
        Component* component = Enabled(span);
        if (!component) continue;
        // A component enabled again passes through here to rejoin the rosters, but is started only
        // once.
        if (!std::exchange(component->_isStarted, true)) {
            Guarded(component->GetHandle(), [&] { component->OnStart(); });
        }
        if (component->_updates) _updating.push_back(span);
        if (component->_lateUpdates) _lateUpdating.push_back(span);
        if (component->_fixedUpdates) _fixedUpdating.push_back(span);
    }
    _newcomers.clear();
}

void Stage::Call(Roster& roster, void (Component::*hook)(), bool Component::* isWanted) {
    StartNewcomers();
    // Drops ended entries and those that no longer want the hook, before the walk, as erasing
    // during it would upset the iteration.
    std::erase_if(roster, [&](Handle span) { return !span || !(Enabled(span)->*isWanted); });
    for (const Handle span : roster) {
        // Resolved again, because an earlier hook in this round may have disabled the component.
        if (Component* component = Enabled(span))
            Guarded(component->GetHandle(), [&] { (component->*hook)(); });
    }
}

void Stage::Tell(FunctionRef<void(Component&)> tell) {
    for (Component* component : _root->FindAllInChildren<Component>()) {
        if (component->_life == Component::Life::Created) {
            Guarded(component->GetHandle(), [&] { tell(*component); });
        }
    }
}

void Stage::DestroyDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // The queue is swapped for an empty one, so what callbacks doom meanwhile is collected for
        // the next round.
        DestroyObjects(std::exchange(_doomedObjects, {}));
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
    }
}

void Stage::ReplaceScene(Object& scene) {
    for (Object* object : _root->Children()) {
        if (!object->_isKept) object->Destroy();
    }
    DestroyDoomed();

    // Only the children move over; the scene's own root stays with the caller. Attaching wakes
    // nothing yet.
    for (auto& object : std::exchange(scene._children, {})) _root->Attach(std::move(object));
    std::vector<Component*> concerned;
    // Kept objects that are already live don't change, so their components aren't told again. All
    // flags settle first, then all components are created, then enabled, so none is enabled before
    // the others exist.
    for (const auto& object : _root->_children) object->SpreadActivity(concerned);
    for (Component* component : concerned) component->CreateIfDue();
    for (Component* component : concerned) component->EnableOrDisableIfDue();
}

// The scene goes first, so that it still finds the long-lived managers while it is taken down.
void Stage::FinishEverything() {
    ReplaceScene(*Object::CreateDetached(""));
    // Callbacks may create new top objects, so this repeats until all are dying. They are finished
    // here but stay in the tree until DestroyEverything.
    while (!std::ranges::all_of(_root->_children, &Object::_isDying)) {
        const std::vector<Object*> roots = _root->Children();
        FinishObjects({roots.begin(), roots.end()});
    }
}

void Stage::DestroyEverything() {
    while (_root->ChildCount() > 0) {
        for (Object* object : _root->Children()) object->Destroy();
        DestroyDoomed();
    }
}

// Everything is disabled before anything is told of its destruction.
void Stage::FinishObjects(const std::vector<Ref<Object>>& roots) {
    for (const Ref<Object>& root : roots) {
        if (!root) continue;
        // Must come before the refresh, which then finds the object not live and disables the
        // whole tree below it.
        root->_isDying = true;
        root->RefreshActivity();
    }

    // A callback may put more objects under a dying one, so go round until none is left untold.
    for (std::vector<Component*> untold;; untold.clear()) {
        for (const Ref<Object>& root : roots) {
            if (!root) continue;
            root->Visit(Inactive::Include, [&](Object& object) {
                // Marks the objects below as well, so that none of them can be activated or given
                // a new parent.
                object._isDying = true;
                for (const auto& component : object._components) {
                    if (component->_life != Component::Life::Destroyed) untold.push_back(component.get());
                }
            });
        }
        if (untold.empty()) break;
        for (Component* component : untold) component->Finish();
    }
}

void Stage::DestroyObjects(const std::vector<Ref<Object>>& roots) {
    FinishObjects(roots);
    // Holds the detached trees until the end, so nothing is freed before every root has been taken
    // out and everything in it expired.
    std::vector<std::unique_ptr<Object>> remains;
    for (const Ref<Object>& root : roots) {
        if (!root || !root->_parent) continue;
        remains.push_back(root->Detach());
        remains.back()->Visit(Inactive::Include, [](Object& object) {
            object.Expire();
            for (const auto& component : object._components) component->Expire();
        });
    }
}

void Stage::DestroyComponent(Component& component) {
    component.Finish();
    component.Expire();
    Object& object = component.Self();
    // Cleared before the erase below frees the component, or the object would keep a dangling
    // pointer.
    if (object._rect == &component) object._rect = nullptr;
    std::erase_if(object._components, [&](const auto& other) { return other.get() == &component; });
}

}  // namespace Engine
