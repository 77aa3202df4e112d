/*
 * Passes the start and end of a camera drag on to listeners; it moves nothing itself and ignores
 * the positions.
 */
#include "gameplay/input/camera_dragable.h"

namespace Qelta::Template::Organization {

void CameraDragable::Describe(Type<CameraDragable>& type) {
    type.Field("canDrag", &CameraDragable::canDrag);
    type.Field("dragStyle", &CameraDragable::dragStyle);
    type.Field("maxDragPos", &CameraDragable::maxDragPos);
    type.Field("minDragPos", &CameraDragable::minDragPos);
    type.Operation("SetCanDrag", &CameraDragable::SetCanDrag);
}

void CameraDragable::BeginDrag(Vec3 /*mouseWorldPosition*/) {
    // Listeners without an argument hear first, then those that get this object, as in `Drop`.
    OnBeginDrag.Raise();
    OnBeginDrag3.Raise(*this);
}

void CameraDragable::Drop(Vec3 /*screenPosition*/) {
    OnDrop.Raise();
    OnDrop3.Raise(*this);
}

}  // namespace Qelta::Template::Organization
