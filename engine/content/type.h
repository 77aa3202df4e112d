#pragma once

#include <type_traits>

#include "engine/content/codec.h"
#include "engine/content/type_info.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace Engine {

template <class V>
const ValueType& ValueTypeOf() {
    static constexpr ValueType Functions{
        .id = &typeid(V),
        .make = []() -> std::shared_ptr<void> {
            return {new V(), [](void* value) { delete static_cast<V*>(value); }};
        },
        .read = [](const Source& source, void* value) { Codec<V>::Read(source, *static_cast<V*>(value)); },
        .write = [](const Sink& sink, const void* value) { sink.Put(*static_cast<const V*>(value)); },
        .copy = [](void* to, const void* from,
                   Remap remap) { CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), remap); },
        .isEmpty = [](const void* value) { return IsEmptyValue(*static_cast<const V*>(value)); },
        .blend = BlendFunction<V>(),
    };
    return Functions;
}

/// What a class's `static void Describe(Type<T>&)` fills in: its designer fields and bindable operations,
/// declared once for loading, copying, action lists, animation, the content check and the tools.
///
/// A class that adds nothing to its base's table needs no `Describe`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over the table of a base class. That of `Component` comes without asking.
    template <class B>
    void Base() {
        _info.Inherit(TypeOf<B>(),
                      [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); });
    }

    template <class V, class C>
    FieldInfo& Field(std::string name, V C::* member) {
        return AddField<V>(std::move(name),
                           [member](void* instance, FieldInfo::Use, FunctionRef<void(void*)> use) {
                               use(&(static_cast<T*>(instance)->*member));
                           });
    }

    /// A field behind a getter and a setter. The setter also runs on components that aren't created yet.
    template <class Getter, class Setter>
    FieldInfo& Property(std::string name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        FieldInfo& field = AddField<V>(
            std::move(name), [get, set](void* instance, FieldInfo::Use how, FunctionRef<void(void*)> use) {
                T& self = *static_cast<T*>(instance);
                V value = std::invoke(get, self);
                use(&value);
                if (how == FieldInfo::Use::Edit) std::invoke(set, self, std::move(value));
            });
        field.isProperty = true;
        return field;
    }

    template <class R, class C>
    void Operation(std::string name, R (C::*operation)()) {
        _info.operations.push_back({std::move(name), nullptr, [operation](void* instance, const void*) {
                                        (static_cast<T*>(instance)->*operation)();
                                    }});
    }

    template <class R, class C, class Parameter>
    void Operation(std::string name, R (C::*operation)(Parameter)) {
        using V = std::remove_cvref_t<Parameter>;
        _info.operations.push_back(
            {std::move(name), &ValueTypeOf<V>(), [operation](void* instance, const void* argument) {
                 (static_cast<T*>(instance)->*operation)(*static_cast<const V*>(argument));
             }});
    }

    /// A condition on loaded content. It is asked when all references are set, before anything is created.
    void Rule(std::string field, std::string problem, bool (*holds)(const T&)) {
        _info.rules.push_back({std::move(field), std::move(problem), [holds](const void* instance) {
                                   return holds(*static_cast<const T*>(instance));
                               }});
    }

    /// The component needs an `S` on the same object.
    template <class S>
    void Requires() {
        Rule("", "needs a " + TypeName(typeid(S)) + " on the same object",
             [](const T& component) { return component.Self().template Find<S>() != nullptr; });
    }

    /// The name that content uses, where the class's own isn't unique.
    void Name(std::string name) { _info.name = std::move(name); }

private:
    template <class V>
    FieldInfo& AddField(std::string name, FieldInfo::Access access) {
        return _info.fields.emplace_back(FieldInfo{std::move(name), &ValueTypeOf<V>(), std::move(access)});
    }

    TypeInfo& _info;
};

/// The class that a `Describe` belongs to.
template <class B>
B* DescribedBy(void (*)(Type<B>&));

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo Table = [] {
        TypeInfo info{.name = TypeName(typeid(T)), .id = &typeid(T)};
        Type<T> type(info);
        using Describer = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
        if constexpr (std::is_same_v<Describer, T>) {
            T::Describe(type);
        } else {
            type.template Base<Describer>();
        }
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            if (!info.base) type.template Base<Component>();
            if constexpr (std::is_default_constructible_v<T>)
                info.makeComponent = []() -> Component* { return new T(); };
        }
        return info;
    }();
    return Table;
}

}  // namespace Engine
