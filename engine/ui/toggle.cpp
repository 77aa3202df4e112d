/*
 * Flips a flag, shows one object or another for it, and keeps a group's current toggle in step.
 * Taps and calls end in `Set`, which updates the group and turns the old toggle off before it
 * announces the change.
 */
#include "engine/ui/toggle.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("on", &Toggle::_isOn);
    type.Field("group", &Toggle::_group);
    type.Field("whenOn", &Toggle::_whenOn);
    type.Field("whenOff", &Toggle::_whenOff);
    type.Field("onTurnedOn", &Toggle::_onTurnedOn);
    type.Field("onTurnedOff", &Toggle::_onTurnedOff);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::OnCreate() {
    SetGroup(_group.Get());
    ShowValue();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group && _group->Current() == this) _group->_current = nullptr;
    _group = group;
    if (!group || !_isOn) return;
    if (group->Current()) {
        // The group already has a toggle on, so the newcomer gives way, with the usual
        // notifications.
        SetOn(false);
    } else {
        group->_current = this;
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = _isOn && _group && !_group->_allowsNone;
    if (AcceptsInput() && !mustStayOn) SetOn(!_isOn);
}

void Toggle::Set(bool isOn, bool notifies) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowValue();
    if (_group && isOn) {
        // `_current` already names this toggle when the old one is turned off, so the old one's
        // `Set` doesn't clear it.
        if (const Ref<Toggle> old = std::exchange(_group->_current, this)) old->Set(false, notifies);
    } else if (_group && _group->Current() == this) {
        _group->_current = nullptr;
    }
    if (!notifies) return;
    (isOn ? _onTurnedOn : _onTurnedOff).Invoke();
    OnValueChanged.Raise(isOn);
}

void Toggle::ShowValue() {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowsNone", &ToggleGroup::_allowsNone);
}

}  // namespace Engine
