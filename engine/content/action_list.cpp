/*
 * Turns serialized entries into calls on objects and their components, and makes those calls in
 * order. Reading resolves each target and operation once, so `Invoke` has no names to look up. A
 * stored argument belongs to its action; an action without one passes on the number given to
 * `Invoke`.
 */
#include "engine/content/action_list.h"

namespace Engine {

void ActionList::Invoke(float number) const {
    for (const Action& action : _actions) {
        Tracked* target = action.target.Resolve();
        // A target that no longer exists is skipped, and the rest still run.
        if (!target) continue;
        const void* argument = action.argument ? action.argument.get() : &number;
        Guarded(action.target, [&] { action.operation->Call(Described(*target).instance, argument); });
    }
}

void Codec<ActionList>::Read(const Source& source, ActionList& list) {
    list._actions.clear();
    for (size_t i = 0; i < source.Size(); ++i) {
        // An action joins the list only after it has been read completely.
        source.Attempt([&] { list._actions.push_back(ReadAction(source.At(i))); });
    }
}

ActionList::Action Codec<ActionList>::ReadAction(const Source& source) {
    source.ForEachMember([](const std::string& key, const Source& value) {
        if (key != "target" && key != "call" && key != "value") value.Fail("an action has no such field");
    });
    const std::string& call = source.Member("call").Text();
    // "A.B" looks for operation "B" on a component of type "A"; "B" alone means the object itself.
    // With several dots, the last one divides.
    const size_t dot = call.rfind('.');
    const bool isOnObject = dot == std::string::npos;
    const std::string typeName = isOnObject ? "Object" : call.substr(0, dot);
    const auto targetOn = [&](Object& object) -> Tracked* {
        return isOnObject ? static_cast<Tracked*>(&object) : FindComponentNamed(object, typeName);
    };
    // The filter admits only objects on which `targetOn` finds something, which the dereference
    // depends on.
    Tracked& target = *targetOn(source.Member("target").FindObject(
        typeName, [&](Object& object) { return targetOn(object) != nullptr; }));

    const OperationInfo* operation =
        Described(target).type->FindOperation(call.substr(isOnObject ? 0 : dot + 1));
    if (!operation) source.FailAt("call", "there is no operation " + call);

    ActionList::Action action{target.GetHandle(), operation, nullptr};
    const ValueType* parameter = operation->parameter;
    if (!parameter) {
        if (source.Has("value")) source.FailAt("value", call + " takes none");
    } else if (source.Has("value") || *parameter->id != typeid(float)) {
        action.argument = parameter->make();
        parameter->read(source.Member("value"), action.argument.get());
    }
    return action;
}

void Codec<ActionList>::Write(const Sink& sink, const ActionList& list) {
    sink.BeginList();
    for (const ActionList::Action& action : list._actions) {
        const Sink entry = sink.Append();
        entry.Member("target").Reference(action.target.Resolve());
        entry.Member("call").Text(action.operation->name);
        // Left out when null, so that reading it back gives an action that takes the number from
        // `Invoke` again.
        if (action.argument) action.operation->parameter->write(entry.Member("value"), action.argument.get());
    }
}

void Codec<ActionList>::Copy(ActionList& to, const ActionList& from, Remap remap) {
    to._actions = from._actions;
    for (ActionList::Action& action : to._actions) {
        // Where `remap` gives null, the copy keeps the original target.
        if (const Tracked* target = remap(action.target.Resolve())) action.target = target->GetHandle();
        if (!action.argument) continue;
        const ValueType& parameter = *action.operation->parameter;
        // The list assignment shared the argument between both lists. Each copy gets its own,
        // filled through `remap` since an argument may itself refer to objects.
        const std::shared_ptr<void> original = std::exchange(action.argument, parameter.make());
        parameter.copy(action.argument.get(), original.get(), remap);
    }
}

// Follows the base types too, so a base's name finds a derived component. The first match in
// component order wins, and null means there is none.
Component* FindComponentNamed(const Object& object, std::string_view typeName) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        for (const TypeInfo* type = &object.ComponentAt(i).GetType(); type; type = type->base) {
            if (type->name == typeName) return &object.ComponentAt(i);
        }
    }
    return nullptr;
}

}  // namespace Engine
