#pragma once

#include <memory>
#include <vector>

#include "engine/content/type.h"

namespace Engine {

/// Calls that a designer has bound, made in order. In content, a list of
///
///     {"target": "Lamp", "call": "SetActive", "value": true}
///     {"target": "Frog", "call": "Animator.SetTrigger", "value": "Jump"}
///
/// An operation that takes a number and is given no "value" gets the one that the list is invoked with.
class ActionList {
public:
    void Invoke(float number = 0) const;
    bool empty() const { return _actions.empty(); }

private:
    friend struct Codec<ActionList>;

    struct Action {
        Handle target;  // an object or a component; a call to one that is gone is skipped
        const OperationInfo* operation;
        std::shared_ptr<void> argument;
    };

    std::vector<Action> _actions;
};

template <>
struct Codec<ActionList> {
    static void Read(const Source& source, ActionList& list);
    static void Write(const Sink& sink, const ActionList& list);
    static void Copy(ActionList& to, const ActionList& from, Remap remap);

private:
    static ActionList::Action ReadAction(const Source& source);
};

/// The first component of an object whose class, or a base of it, has this name.
Component* FindComponentNamed(const Object& object, std::string_view typeName);

}  // namespace Engine
