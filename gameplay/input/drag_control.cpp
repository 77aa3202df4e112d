#include "gameplay/input/drag_control.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "gameplay/input/sorting_order_manager.h"

namespace Qelta::Template::Organization {
namespace {

constexpr float CameraDepth = -10;

/// Unlike `std::clamp`, it takes limits that are the wrong way round.
float Limit(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

Vec2 Constrain(const IItemDrag& item, Vec2 current, Vec2 wanted) {
    const Vec3 min = item.MinDragPos();
    const Vec3 max = item.MaxDragPos();
    switch (item.DragStyle()) {
        case ItemDragModeStyle::X: return {Limit(wanted.x, min.x, max.x), current.y};
        case ItemDragModeStyle::Y: return {current.x, wanted.y};
        case ItemDragModeStyle::yUp: return {current.x, std::max(wanted.y, current.y)};
        case ItemDragModeStyle::FreeInside:
            return {Limit(wanted.x, min.x, max.x), Limit(wanted.y, min.y, max.y)};
        case ItemDragModeStyle::Free: break;
    }
    return wanted;
}

}  // namespace

void DragControl::Describe(Type<DragControl>& type) {
    type.Field("_layers", &DragControl::_layers);
}

void DragControl::OnCreate() {
    _sortingOrderManager = FindInWorld<SortingOrderManager>(Inactive::Include);
}

void DragControl::OnEnable() {
    Input().OnFingerDown.WhileEnabled(*this, &DragControl::Pick);
    Input().OnFingerUpdate.WhileEnabled(*this, &DragControl::TranslateItem);
    Input().OnFingerUp.WhileEnabled(*this, &DragControl::Release);
}

// Checked each frame, not at the enabling, which a change of the level's state brings: the drop may end a
// step.
void DragControl::OnUpdate() {
    LetGoOfForgotten();
}

void DragControl::LetGoOfForgotten() {
    if (_curItem && Input().Fingers().empty()) LetGoWhereItIs();
}

void DragControl::LetGoWhereItIs() {
    const Camera* camera = Camera::Main();
    LetGo(camera ? Vec2(camera->WorldToScreenPoint(_curItem->ThisGameObject().Position())) : Vec2(0));
}

void DragControl::Pick(const Finger& finger) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    if (_curItem) LetGoWhereItIs();  // its finger lifted while the control was off

    auto* thing = DoRaycast2D_GetItem<IItemDrag>(*camera, finger.position, _layers);
    const bool isItem = thing && thing->IsEnable() && thing->CanDrag();
    if (isItem) {
        _sortingOrderManager->SetToTopSortingOrder(thing->ThisGameObject());
    } else {
        thing = camera->Self().Find<IItemDrag>();
        if (!thing || !thing->CanDrag()) return;
    }
    isCameraDragging = !isItem;
    _curItem = thing;

    const Vec2 point = camera->ScreenToWorldPoint(finger.position + _use.Delta(Input().Fingers()));
    thing->BeginDrag(Vec3(point, HeldDepth()));
}

void DragControl::TranslateItem() {
    const Camera* camera = Camera::Main();
    if (!camera || !_curItem || !_curItem->CanDrag()) return;

    // Only the step goes through the camera, so a finger at rest doesn't make the thing creep.
    const Vec2 step =
        camera->ScreenToWorldPoint(_use.Delta(Input().Fingers())) - camera->ScreenToWorldPoint(Vec2(0));
    Object& held = _curItem->ThisGameObject();
    const Vec3 current = held.Position();
    const Vec2 next = Constrain(*_curItem, current, Vec2(current) + (isCameraDragging ? -step : step));
    const Vec3 place(next, _curItem->DragStyle() == ItemDragModeStyle::Free ? current.z : HeldDepth());
    if (place != current) held.SetPosition(place);
}

void DragControl::Release(const Finger& finger) {
    LetGo(finger.position);
}

void DragControl::LetGo(Vec2 screenPoint) {
    const Ref<IItemDrag> thing = std::exchange(_curItem, nullptr);
    // An item that something else let go of while it was held, as a step that ended, stays where that put it.
    if (!thing || !thing->CanDrop() || (!isCameraDragging && !thing->IsDragging())) return;

    const Camera* camera = Camera::Main();
    const Object* dropPoint = thing->DropPoint();
    thing->Drop(dropPoint && camera ? camera->WorldToScreenPoint(dropPoint->Position())
                                    : Vec3(screenPoint, 0));
}

float DragControl::HeldDepth() const {
    return isCameraDragging ? CameraDepth : 0;
}

}  // namespace Qelta::Template::Organization
