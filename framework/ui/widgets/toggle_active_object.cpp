/*
 * Keeps two lists of objects in opposite states, following a toggle's change event.
 */
#include "framework/ui/widgets/toggle_active_object.h"

#include "engine/ui/toggle.h"

namespace Qelta::Game {

void ToggleActiveObject::Describe(Type<ToggleActiveObject>& type) {
    type.Field("_objects", &ToggleActiveObject::_objects);
    type.Field("_inverseObjects", &ToggleActiveObject::_inverseObjects);
    type.Requires<Toggle>();
}

void ToggleActiveObject::OnCreate() {
    auto& toggle = Sibling<Toggle>();
    toggle.OnValueChanged.Add(*this, &ToggleActiveObject::Show);
    // The toggle's present state is applied here, so the objects are right before its first
    // change.
    Show(toggle.IsOn());
}

void ToggleActiveObject::Show(bool isOn) {
    // Entries are used without a check, so each must be set.
    for (const Ref<Object>& object : _objects) object->SetActive(isOn);
    for (const Ref<Object>& object : _inverseObjects) object->SetActive(!isOn);
}

}  // namespace Qelta::Game
