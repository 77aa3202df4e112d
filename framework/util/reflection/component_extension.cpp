#include "framework/util/reflection/component_extension.h"

namespace Orbkit {
namespace {

Component& GetOrAddExactly(const TypeInfo& type, Object& object) {
    for (Component* component : object.FindAll<Component>()) {
        if (&component->GetType() == &type) return *component;
    }
    return object.Add(type);
}

}  // namespace

Component& ComponentExtension::CopyComponent(Component& source, Object& destination) {
    Component& copy = GetOrAddExactly(source.GetType(), destination);
    if (&copy == &source) return copy;
    source.GetType().Copy(Described(copy).instance, Described(source).instance,
                          [](Tracked* target) { return target; });
    return copy;
}

}  // namespace Orbkit
