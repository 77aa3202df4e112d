/*
 * Switches two lists of objects in opposite directions as the component is enabled and disabled,
 * with an optional sound on disabling.
 */
#include "framework/ui/widgets/dropdown_active_object.h"

namespace Qelta::Game {

void DropdownActiveObject::Describe(Type<DropdownActiveObject>& type) {
    type.Field("_activeObjects", &DropdownActiveObject::_activeObjects);
    type.Field("_deactiveObjects", &DropdownActiveObject::_deactiveObjects);
    type.Field("_sfx", &DropdownActiveObject::_sfx);
}

void DropdownActiveObject::OnDisable() {
    // Disabling while the world quits is no closing of the panel, so it stays silent.
    if (_sfx && !World::Current().IsQuitting()) _sfx->PlaySFX();
    Show(false);
}

void DropdownActiveObject::Show(bool isOpen) {
    for (const Ref<Object>& object : _activeObjects) {
        if (object) object->SetActive(isOpen);
    }
    for (const Ref<Object>& object : _deactiveObjects) {
        if (object) object->SetActive(!isOpen);
    }
}

}  // namespace Qelta::Game
