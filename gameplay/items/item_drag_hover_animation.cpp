/*
 * Keeps an endless up-and-down tween on the item while it lies outside its boxes. A pick-up kills
 * it, and OnDrop4 picks the next motion from how the drop ended: float at home, drift by the
 * holding offset and then float, or float from where the item lies. All of them share _tweener, so
 * a new one starts only after the old has ended or been killed.
 */
#include "gameplay/items/item_drag_hover_animation.h"

#include "engine/tween/tweens.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void ItemDragHoverAnimation::Describe(Type<ItemDragHoverAnimation>& type) {
    type.Field("_distance", &ItemDragHoverAnimation::_distance).Positive();
    type.Field("_duration", &ItemDragHoverAnimation::_duration).Positive();
    type.Field("_enableMinY", &ItemDragHoverAnimation::_enableMinY);
    type.Field("_minY", &ItemDragHoverAnimation::_minY);
    type.Requires<ItemDragIntoBoxController>();
}

void ItemDragHoverAnimation::Init(float distance, float duration) {
    _distance = distance;
    _duration = duration;
}

void ItemDragHoverAnimation::SetEnableMinY(bool enableMinY, float minY) {
    _enableMinY = enableMinY;
    _minY = minY;
}

void ItemDragHoverAnimation::OnCreate() {
    _itemDrag = Sibling<ItemDragIntoBoxController>();
    _itemDrag->OnBeginDrag.Add(*this, &ItemDragHoverAnimation::StopHover);
    // OnDrop4 comes after Drop_HandleTransform, so IsInsideBox and IsGoingHome already tell the
    // outcome when DoHover reads them.
    _itemDrag->OnDrop4.Add(*this, &ItemDragHoverAnimation::DoHover);
}

void ItemDragHoverAnimation::OnStart() {
    // A finger or a booster may have been quicker than the first frame.
    if (!_itemDrag->IsDragging() && !_itemDrag->IsInsideBox() && !_tweener.IsActive()) FloatBy(_distance);
}

void ItemDragHoverAnimation::DoHover(bool isDropOutSideScreenView) {
    StopHover();
    if (_itemDrag->IsInsideBox()) return;

    if (isDropOutSideScreenView || _itemDrag->IsGoingHome()) {
        _tweener = Sequence(Self())
                       .Wait(ItemDrag::TWEEN_DURATION)
                       .OnComplete(*this, &ItemDragHoverAnimation::FloatAtHome);
    } else if (_itemDrag->EnablePositionOffsetMode()) {
        DriftThenFloat();
    } else {
        FloatBy(_distance);
    }
}

void ItemDragHoverAnimation::FloatAtHome() {
    const Vec3 home = _itemDrag->InitialPos();
    Repeat(Tweens::Move(Self(), home + Vec3(0, _distance, 0), _duration).From(home));
}

void ItemDragHoverAnimation::DriftThenFloat() {
    const Vec3 offset = _itemDrag->OffsetCenterToMousePositionWhenBeginDrag();
    const Vec3 here = Self().LocalPosition();
    // With a local y of 1, an offset of 1.5 and a _minY of 0, sinking would end at -0.5, so the
    // sign flips: the item rises to 2.5 and then floats downwards from there. At the default
    // distance and duration the drift lasts 1.5 / 0.5 * 2 = 6 seconds, the average pace of the
    // float.
    const float sign = _enableMinY && here.y - offset.y < _minY ? -1 : 1;
    _tweener = Tweens::LocalMove(Self(), here - sign * offset, offset.y / _distance * _duration)
                   .SetEase(Ease::InOutSine)
                   .OnComplete(*this, [this, sign] { FloatBy(sign * _distance); });
}

void ItemDragHoverAnimation::FloatBy(float height) {
    Repeat(Tweens::LocalMoveY(Self(), Self().LocalPosition().y + height, _duration));
}

void ItemDragHoverAnimation::Repeat(Tween oneWay) {
    _tweener = oneWay.SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::BackAndForth);
}

}  // namespace Qelta::Template::Organization
