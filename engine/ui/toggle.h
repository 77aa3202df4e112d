#pragma once

#include "engine/content/action_list.h"
#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch that a tap turns on or off.
class Toggle final : public Selectable, public IClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` if that is a change.
    void SetOn(bool isOn) { Set(isOn, true); }
    void SetOnWithoutNotify(bool isOn) { Set(isOn, false); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> OnValueChanged;

private:
    void OnCreate() override;
    void Set(bool isOn, bool notifies);
    void ShowValue();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Object> _whenOn;
    Ref<Object> _whenOff;
    ActionList _onTurnedOn;
    ActionList _onTurnedOff;
};

/// Keeps at most one of the toggles that name it on. The old one goes off before the new one is announced.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Null while all are off.
    Toggle* Current() const { return _current.Get(); }

private:
    friend class Toggle;

    Ref<Toggle> _current;
    bool _allowsNone = false;  // a tap may turn the current one off
};

}  // namespace Engine
