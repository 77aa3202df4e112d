/*
 * Passes the start of a drag on to actions set in data, first the general one, then one for its
 * sideways direction.
 */
#include "engine/ui/pointer_actions.h"

namespace Engine {

void PointerActions::Describe(Type<PointerActions>& type) {
    type.Field("onDown", &PointerActions::_onDown);
    type.Field("onUp", &PointerActions::_onUp);
    type.Field("onBeginDrag", &PointerActions::_onBeginDrag);
    type.Field("onBeginDragLeft", &PointerActions::_onBeginDragLeft);
    type.Field("onBeginDragRight", &PointerActions::_onBeginDragRight);
    type.Field("onEndDrag", &PointerActions::_onEndDrag);
}

void PointerActions::OnBeginDrag(const PointerEvent& event) {
    _onBeginDrag.Invoke();
    // Pressed at 200 and now at 180 is -20, so left. A purely vertical drag invokes neither.
    const float across = event.position.x - event.pressPosition.x;
    if (across < 0) _onBeginDragLeft.Invoke();
    if (across > 0) _onBeginDragRight.Invoke();
}

}  // namespace Engine
