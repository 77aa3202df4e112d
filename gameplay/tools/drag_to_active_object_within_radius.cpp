/*
 * Activates hidden targets within reach of the dragged tool, and records each at its first
 * showing. Completion compares that record with the target list, so a target that was shown and
 * then hidden again still counts.
 */
#include "gameplay/tools/drag_to_active_object_within_radius.h"

#include <algorithm>

namespace Qelta::Template::Organization {

void DragToActiveObjectWithinRadius::Describe(Type<DragToActiveObjectWithinRadius>& type) {
    type.Base<DragTool>();
    type.Field("_targetObjects", &DragToActiveObjectWithinRadius::_targetObjects);
    type.Field("_radius", &DragToActiveObjectWithinRadius::_radius).Positive();
    type.Field("_paintPoint", &DragToActiveObjectWithinRadius::_paintPoint);
    type.Field("_canActiveEffect", &DragToActiveObjectWithinRadius::_canActiveEffect);
    type.Operation("SetCanActiveEffect", &DragToActiveObjectWithinRadius::SetCanActiveEffect);
}

bool DragToActiveObjectWithinRadius::WasShown(const Ref<Object>& target) const {
    return std::ranges::count(_clearedTargetObjects, target) > 0;
}

void DragToActiveObjectWithinRadius::WhileDragged() {
    if (!CanActiveEffect()) return;
    // By index, since what is shown may add targets.
    for (size_t i = 0; i < _targetObjects.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A copy, since a call to `AddTarget` during `SetActive` may reallocate the vector.
        const Ref<Object> target = _targetObjects[i];
        // A target that is already active is passed over without being recorded.
        if (!target || target->IsActiveInHierarchy() || !IsWithinReach(*target, _radius)) continue;
        target->SetActive(true);
        // With three targets of which one is shown twice, the record still holds 3 entries, not 4.
        if (!WasShown(target)) _clearedTargetObjects.push_back(target);
        if (_clearedTargetObjects.size() == _targetObjects.size()) onComplete.Raise();
    }
}

}  // namespace Qelta::Template::Organization
