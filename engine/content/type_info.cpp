/*
 * Loads, checks, saves and copies whole instances by walking the rows of a class's table. Each row
 * reaches its value through `upcasts` and then `access`, and the value's `ValueType` does the
 * typed work. `Inherit` fills in a table while `TypeOf` builds it; `Read`, `Validate`, `Write` and
 * `Copy` leave the table as it is. `Validate` judges the values that the instance holds at that
 * moment, so it belongs after `Read`.
 */
#include "engine/content/type_info.h"

#include <algorithm>

#include "engine/content/type.h"

namespace Engine {
namespace {

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string_view name) {
    // The first match wins. Inherited rows stand in front, so a base's row hides a later one of
    // the same name.
    const auto found = std::ranges::find(rows, name, &Row::name);
    return found == rows.end() ? nullptr : &*found;
}

template <class Row>
void InheritRows(std::vector<Row>& rows, std::vector<Row> inherited, Upcasts::Cast toBase) {
    // `inherited` is a copy, so the base's table keeps its own casts. The new cast must run first:
    // a grandparent's field has [parent to grandparent] in the parent's table and [child to
    // parent, parent to grandparent] in the child's.
    for (Row& row : inherited) row.upcasts.Prepend(toBase);
    rows.insert(rows.begin(), inherited.begin(), inherited.end());
}

// Only int and float can pass; zero and NaN don't.
bool IsPositive(const ValueType& type, const void* value) {
    if (*type.id == typeid(int)) return *static_cast<const int*>(value) > 0;
    return *type.id == typeid(float) && *static_cast<const float*>(value) > 0;
}

}  // namespace

void* Upcasts::operator()(const void* instance) const {
    void* result = const_cast<void*>(instance);
    for (const Cast cast : _casts) result = cast(result);
    return result;
}

void FieldInfo::View(const void* instance, FunctionRef<void(const void*)> view) const {
    access(upcasts(instance), Use::View, [&](void* value) { view(value); });
}

// For a property, `edit` works on a temporary, which the setter receives after `edit` returns.
void FieldInfo::Edit(void* instance, FunctionRef<void(void*)> edit) const {
    access(upcasts(instance), Use::Edit, edit);
}

FieldInfo& FieldInfo::Required() {
    isRequired = true;
    return *this;
}

FieldInfo& FieldInfo::Positive() {
    isPositive = true;
    return *this;
}

FieldInfo& FieldInfo::Annotate(std::any annotation) {
    annotations.push_back(std::move(annotation));
    return *this;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindRow(fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindRow(operations, operationName);
}

void TypeInfo::Read(const Source& source, void* instance) const {
    const bool isStored = source.Context().isStoredRecord;
    source.ForEachMember([&](const std::string& key, const Source& value) {
        if (!isStored && !FindField(key)) value.Attempt([&] { value.Fail(name + " has no such field"); });
    });
    // The table sets the order, not the source, so inherited fields are set before a setter of the
    // class itself runs.
    for (const FieldInfo& field : fields) {
        if (!source.Has(field.name)) continue;
        const Source value = source.Member(field.name);
        // A null in a stored record leaves the field's present value alone.
        if (isStored && value.IsNull()) continue;
        value.Attempt([&] { field.Edit(instance, [&](void* target) { field.type->read(value, target); }); });
    }
}

void TypeInfo::Validate(const Source& source, const void* instance) const {
    for (const FieldInfo& field : fields) {
        if (!field.isRequired && !field.isPositive) continue;
        source.Attempt([&] {
            field.View(instance, [&](const void* value) {
                if (field.isRequired && field.type->isEmpty(value)) source.FailAt(field.name, "is required");
                if (field.isPositive && !IsPositive(*field.type, value)) {
                    source.FailAt(field.name, "must be above zero");
                }
            });
        });
    }
    for (const RuleInfo& rule : rules) {
        source.Attempt([&] {
            if (rule.holds(rule.upcasts(instance))) return;
            if (rule.field.empty()) source.Fail(rule.problem);
            source.FailAt(rule.field, rule.problem);
        });
    }
}

void TypeInfo::Write(const Sink& sink, const void* instance) const {
    sink.BeginMap();
    for (const FieldInfo& field : fields) {
        if (field.isProperty && sink.Context().skipsProperties) continue;
        field.View(instance, [&](const void* value) { field.type->write(sink.Member(field.name), value); });
    }
}

void TypeInfo::Copy(void* to, const void* from, Remap remap) const {
    for (const FieldInfo& field : fields) {
        field.View(from, [&](const void* original) {
            field.Edit(to, [&](void* copy) { field.type->copy(copy, original, remap); });
        });
    }
}

void TypeInfo::Inherit(const TypeInfo& baseType, Upcasts::Cast toBase) {
    base = &baseType;
    InheritRows(fields, baseType.fields, toBase);
    InheritRows(operations, baseType.operations, toBase);
    InheritRows(rules, baseType.rules, toBase);
}

// The cast to `void*` gives the address of the most derived object, which is where the first
// upcast starts from.
Described::Described(Tracked& target) : instance(dynamic_cast<void*>(&target)) {
    const auto* component = dynamic_cast<Component*>(&target);
    type = component ? &component->GetType() : &TypeOf<Object>();
}

}  // namespace Engine
