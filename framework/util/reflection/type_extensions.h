#pragma once

#include <concepts>
#include <type_traits>
#include <vector>

#include "framework/prelude.h"

namespace Orbkit {

/// Questions about types. The field table answers where it can, and else the compiler.
inline namespace TypeExtensions {

/// The table's fields, with those of the bases, but not its properties.
inline std::vector<const FieldInfo*> GetSerializedFields(const TypeInfo& type) {
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo& field : type.fields) {
        if (!field.isProperty) fields.push_back(&field);
    }
    return fields;
}

/// Whether content can give a field a `T`, or a reference to one.
template <class T>
bool IsEngineSerializable() {
    if constexpr (std::is_abstract_v<T>) {
        return false;
    } else if constexpr (std::derived_from<T, Tracked> || std::derived_from<T, AssetBase>) {
        return true;
    } else if constexpr (Record<T>) {
        return !GetSerializedFields(TypeOf<T>()).empty();
    } else {
        return std::is_arithmetic_v<T> || requires { &Codec<T>::Read; };
    }
}

/// Whether `T` is, or derives from, the template with whatever arguments.
template <class T, template <class...> class Generic>
constexpr bool IsSubclassOfRawGeneric() {
    return requires(const T* instance) { []<class... Args>(const Generic<Args...>*) {}(instance); };
}

template <class T, template <class...> class Generic>
constexpr bool InheritsFrom() {
    return IsSubclassOfRawGeneric<T, Generic>();
}

inline bool InheritsFrom(const TypeInfo& type, const TypeInfo& baseType) {
    return type.IsA(baseType);
}

}  // namespace TypeExtensions
}  // namespace Orbkit
