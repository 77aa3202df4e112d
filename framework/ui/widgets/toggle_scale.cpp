/*
 * Gives an object one of two scales as its toggle changes, and moves it under the matching parent.
 * The same step runs once at creation for the starting state.
 */
#include "framework/ui/widgets/toggle_scale.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/toggle.h"

namespace Qelta::Game {

void ToggleScale::Describe(Type<ToggleScale>& type) {
    type.Field("_normalScale", &ToggleScale::_normalScale);
    type.Field("_highlightScale", &ToggleScale::_highlightScale);
    type.Field("_layoutGroup", &ToggleScale::_layoutGroup);
    type.Field("_normalParentTransform", &ToggleScale::_normalParentTransform);
    type.Field("_highlighParentTransform", &ToggleScale::_highlighParentTransform);
    type.Requires<Toggle>();
}

void ToggleScale::OnCreate() {
    auto& toggle = Sibling<Toggle>();
    toggle.OnValueChanged.Add(*this, &ToggleScale::Show);
    Show(toggle.IsOn());
}

void ToggleScale::Show(bool isOn) {
    Self().SetLocalScale(isOn ? _highlightScale : _normalScale);
    // Either parent may be left out; the object then stays where it is on that change.
    if (const auto parent = isOn ? _highlighParentTransform : _normalParentTransform)
        Self().SetParent(parent.Get());
    // Comes last, so that the layout is rebuilt with the new scale and parent in place.
    if (_layoutGroup) RebuildLayout(_layoutGroup->Self());
}

}  // namespace Qelta::Game
