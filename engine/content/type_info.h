#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/sink.h"
#include "engine/content/source.h"
#include "engine/core/function_ref.h"
#include "engine/core/math.h"

namespace Engine {

class Component;

/// While objects are copied: gives the copy of a thing that is among them, and any other thing as it is.
using Remap = FunctionRef<Tracked*(Tracked*)>;

/// What can be done with a value whose type is known only at run time; made from its `Codec`.
struct ValueType {
    const std::type_info* id;
    std::shared_ptr<void> (*make)();
    void (*read)(const Source&, void* value);
    void (*write)(const Sink&, const void* value);
    void (*copy)(void* to, const void* from, Remap);
    /// An empty reference, text or list.
    bool (*isEmpty)(const void* value);
    /// Sets `to` between two values. Null for a type that has nothing between its values.
    void (*blend)(void* to, const void* a, const void* b, float t);
};

/// The casts that lead from an instance of a class to the base class that declared a member.
class Upcasts {
public:
    using Cast = void* (*)(void*);

    void Prepend(Cast cast) { _casts.insert(_casts.begin(), cast); }
    void* operator()(const void* instance) const;

private:
    std::vector<Cast> _casts;
};

/// A row of the field table. An `instance` points to the very class whose `TypeInfo` holds the row.
struct FieldInfo {
    enum class Use { View, Edit };
    using Access = std::function<void(void* instance, Use, FunctionRef<void(void* value)>)>;

    void View(const void* instance, FunctionRef<void(const void* value)> view) const;
    void Edit(void* instance, FunctionRef<void(void* value)> edit) const;

    /// Content must not leave it empty.
    FieldInfo& Required();
    /// For a number that is divided by: content must keep it above zero.
    FieldInfo& Positive();
    /// Attaches a note for tools. The engine only keeps it.
    FieldInfo& Annotate(std::any annotation);

    std::string name;
    const ValueType* type = nullptr;
    Access access;
    Upcasts upcasts;
    bool isProperty = false;  ///< behind a getter and a setter
    bool isRequired = false;
    bool isPositive = false;
    std::vector<std::any> annotations;
};

/// Something that action lists and animation events can call.
struct OperationInfo {
    void Call(void* instance, const void* argument) const { call(upcasts(instance), argument); }

    std::string name;
    const ValueType* parameter = nullptr;  ///< null if it takes none
    std::function<void(void* instance, const void* argument)> call;
    Upcasts upcasts;
};

/// Something that must hold once an instance has been loaded.
struct RuleInfo {
    std::string field;
    std::string problem;
    std::function<bool(const void* instance)> holds;
    Upcasts upcasts;
};

/// A class's field table, with those of its bases. Made once by `TypeOf`, and constant from then on.
struct TypeInfo {
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

    /// Sets the fields that `source` gives, in the table's order.
    void Read(const Source& source, void* instance) const;
    /// Reports the required fields that are empty and the rules that don't hold.
    void Validate(const Source& source, const void* instance) const;
    void Write(const Sink& sink, const void* instance) const;
    void Copy(void* to, const void* from, Remap remap) const;

    /// Puts the base's rows before this class's own.
    void Inherit(const TypeInfo& baseType, Upcasts::Cast toBase);

    std::string name;
    const std::type_info* id = nullptr;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<RuleInfo> rules;
    Component* (*makeComponent)() =
        nullptr;  ///< null unless it is a concrete component; the caller owns the result
};

/// An object or a component as the field table sees it.
struct Described {
    explicit Described(Tracked& target);

    const TypeInfo* type;
    void* instance;
};

}  // namespace Engine
