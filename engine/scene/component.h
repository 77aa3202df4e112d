#pragma once

#include <concepts>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/task/job.h"

namespace Engine {

/// Behaviour or data attached to an object. Constructors only set defaults: templates hold components
/// that never come to life, so all real work begins in `OnCreate`.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    /// The object that carries this component.
    Object& Self() const { return *_object; }
    const TypeInfo& GetType() const { return *_type; }
    std::string Path() const override;

    /// Another component of the same object, which must be there.
    template <class T>
    T& Sibling() const {
        return _object->Get<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return static_cast<bool>(_enabledSpan); }
    /// A handle that expires when the component is next disabled.
    Handle EnabledSpan() const { return _enabledSpan; }

    /// Removes this component from its object at the end of the frame.
    void DestroyComponent();

    /// Starts a *routine*: it ends when the object is deactivated, and doesn't begin on an inactive one.
    Job Run(Task<> routine);
    /// Starts a *task*: it goes on until it is cancelled or the component is destroyed.
    Job RunTask(Task<> task);
    void StopRoutines() { _routines.Cancel(); }

    /// The same for a coroutine lambda, passed uncalled so that its captures are kept.
    template <std::invocable F>
    Job Run(F routine) {
        return Run(AsTask(std::move(routine)));
    }
    template <std::invocable F>
    Job RunTask(F task) {
        return RunTask(AsTask(std::move(task)));
    }

protected:
    /// The first time the object is active, even if the component is disabled. When a tree of objects
    /// is activated, all its components are created, in tree order, before the first is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to whatever is destroyed along with it still hold.
    virtual void OnDestroy() {}

    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*isFocused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class Stage;

    enum class Life : uint8_t { Dormant, Creating, Created, Destroyed };

    // A component that doesn't override one of these drops out of its list after the first call.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }
    virtual void OnFixedUpdate() { _fixedUpdates = false; }

    // Each of these does what is due and nothing if it has been done, so they can nest in any order.
    void CreateIfDue();
    void EnableOrDisableIfDue();
    void Finish();

    Object* _object = nullptr;
    const TypeInfo* _type = nullptr;
    Handle _enabledSpan;
    TaskGroup _routines;
    TaskGroup _tasks;
    Life _life = Life::Dormant;
    bool _isEnabled = true;
    bool _isStarted = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _fixedUpdates = true;
};

template <class T>
T* Object::Find() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindAll() const {
    std::vector<T*> all;
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
}

}  // namespace Engine
