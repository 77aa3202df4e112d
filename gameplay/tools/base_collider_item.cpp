/*
 * While the tool is dragged, each frame strikes at most one collider off `_target` and reports it,
 * until an empty list marks the tool completed.
 */
#include "gameplay/tools/base_collider_item.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace Qelta::Template::Organization {

void BaseColliderItem::Describe(Type<BaseColliderItem>& type) {
    type.Base<DragTool>();
    type.Field("_paintPoint", &BaseColliderItem::_paintPoint);
    type.Field("_target", &BaseColliderItem::_target).Required();
    type.Operation("OnComplete", &BaseColliderItem::OnComplete);
    type.Operation("Complete", &BaseColliderItem::Complete);
    type.Operation("Reset", &BaseColliderItem::Reset);
}

void BaseColliderItem::OnComplete() {
    OnCompleted.Raise();
    OnCompleted1.Raise(*this);
}

void BaseColliderItem::WhileDragged() {
    const Vec2 focus = GetFocusPosition();
    const auto visited = std::ranges::find_if(_target, [&](const Ref<Collider>& collider) {
        // A collider that is switched off stays listed, and holds completion back until it is on
        // again and visited.
        return collider && collider->IsActiveAndEnabled() && collider->Bounds().Contains(focus);
    });
    // An emptied list also ends here, so later frames don't mark completion again.
    if (visited == _target.end()) return;

    Collider& collider = **visited;
    // Erased before the callback, so that listeners find `Target()` already without it.
    _target.erase(visited);
    OnCollider(collider);
    if (_target.empty()) Complete();
}

}  // namespace Qelta::Template::Organization
