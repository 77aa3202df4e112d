#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/world/world.h"

namespace Engine {

/// Holds the world's objects, and calls their components.
class Stage {
public:
    Stage();

    /// The unnamed object whose children are the top of the scene.
    Object& Root() const { return *_root; }

    void FixedUpdate();
    void Update();
    void LateUpdate();
    void TellPause(bool isPaused);
    void TellFocus(bool isFocused);
    void TellQuit();

    // These free memory, so no game code may be on the stack.

    void DestroyDoomed();
    /// Destroys all that isn't kept across scenes, and brings the children of `scene` to life instead.
    void ReplaceScene(Object& scene);
    /// Destroys the scene, and tells what is kept across scenes of its destruction without freeing it yet.
    void FinishEverything();
    void DestroyEverything();

private:
    friend class Component;
    friend class Object;

    /// Components by their enabled spans: an entry expires when its component is disabled.
    using Roster = std::vector<Handle>;

    void Enlist(Component& component);
    void Doom(Object& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }

    void StartNewcomers();
    void Call(Roster& roster, void (Component::*hook)(), bool Component::* isWanted);
    void Tell(FunctionRef<void(Component&)> tell);
    static void FinishObjects(const std::vector<Ref<Object>>& roots);
    void DestroyObjects(const std::vector<Ref<Object>>& roots);
    static void DestroyComponent(Component& component);

    std::unique_ptr<Object> _root;
    Roster _newcomers;
    Roster _updating;
    Roster _lateUpdating;
    Roster _fixedUpdating;
    std::vector<Component*> _concerned;  // a stack, shared by nested activations
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

/// Every component of the world that is a `T`, in tree order.
template <class T>
std::vector<T*> FindAllInWorld(Inactive inactive = Inactive::Skip) {
    return Service<Stage>().Root().FindAllInChildren<T>(inactive);
}

template <class T>
T* FindInWorld(Inactive inactive = Inactive::Skip) {
    return Service<Stage>().Root().FindInChildren<T>(inactive);
}

}  // namespace Engine
