/*
 * Decides at each release whether the item slides away, and in which direction. The pick-up
 * position is stored on OnBeginDrag, which ItemDrag raises after any jump to the finger, so the
 * offset measures the drag alone. OnDrop comes after ItemDrag has started its own moves, which is
 * why Remove can cancel them. The two status classes turn OnRemoved into a completed step.
 */
#include "gameplay/items/drag_item_out_of_area.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"
#include "gameplay/items/item_drag.h"

namespace Qelta::Template::Organization {

void DragItemOutOfArea::Describe(Type<DragItemOutOfArea>& type) {
    type.Field("_areaCollider", &DragItemOutOfArea::_areaCollider);
    type.Field("_removeDistanceX", &DragItemOutOfArea::_removeDistanceX);
    type.Field("_removeDistanceY", &DragItemOutOfArea::_removeDistanceY);
    type.Field("_duration", &DragItemOutOfArea::_duration);
    type.Field("_deactiveWhenRemoved", &DragItemOutOfArea::_deactiveWhenRemoved);
    type.Field("_sfxBeginRemove", &DragItemOutOfArea::_sfxBeginRemove);
    type.Requires<ItemDrag>();
}

void DragItemOutOfArea::OnCreate() {
    _itemDrag = Sibling<ItemDrag>();
}

void DragItemOutOfArea::OnEnable() {
    _itemDrag->OnBeginDrag.WhileEnabled(*this, [this] { _oldPosition = Self().Position(); });
    _itemDrag->OnDrop.WhileEnabled(*this, &DragItemOutOfArea::Remove);
}

void DragItemOutOfArea::Remove() {
    const Vec3 position = Self().Position();
    Vec2 offset(position - _oldPosition);
    if (_areaCollider) {
        if (_areaCollider->Contains(Vec2(position))) return;
        // With an area, the side is judged from the area's position and no longer from the pick-up
        // point.
        offset = Vec2(position - _areaCollider->Self().Position());
    }
    Tweens::Kill(Self());  // the way home that the release may have begun
    if (_sfxBeginRemove) _sfxBeginRemove->PlaySFX();
    // The longer axis wins, and a tie goes to y. An offset of (3, -2) slides to x = 10 with the
    // default distance; one of (0, 0) slides to y = -20.
    const Tween slide =
        std::abs(offset.x) > std::abs(offset.y)
            ? Tweens::MoveX(Self(), offset.x > 0 ? _removeDistanceX : -_removeDistanceX, _duration)
            : Tweens::MoveY(Self(), offset.y > 0 ? _removeDistanceY : -_removeDistanceY, _duration);
    slide.OnComplete(*this, [this] {
        // The object may already be inactive when OnRemoved is raised, so listeners must not count
        // on it being active.
        if (_deactiveWhenRemoved) Self().SetActive(false);
        _isRemoved = true;
        OnRemoved.Raise();
    });
}

void DragItemOutOfArea_ItemStatus::OnStart() {
    OnRemoved.Add(*this, [this] { MarkCompleted(); });
}

void ItemDragOutArea_StatusComplete::Describe(Type<ItemDragOutArea_StatusComplete>& type) {
    type.Requires<DragItemOutOfArea>();
}

void ItemDragOutArea_StatusComplete::OnStart() {
    Sibling<DragItemOutOfArea>().OnRemoved.Add(*this, [this] { MarkCompleted(); });
}

}  // namespace Qelta::Template::Organization
