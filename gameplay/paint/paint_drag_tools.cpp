/*
 * Gives tools an effect as they are rubbed about during a drag. The base class notes the focus
 * point when a drag begins, then passes each dragged frame to WhileInArea if the tool is working
 * and inside its area. Two of the tools add up the time spent moving and act once it reaches
 * `_duration`, while a third measures distance instead. Each WhileInArea has to move
 * `_previousPosition` on by itself, through TakeStep or directly, as the base does so only at the
 * start of a drag and outside the area.
 */
#include "gameplay/paint/paint_drag_tools.h"

#include <utility>

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/paint/hit_nearby.h"
#include "engine/physics/collider.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/paint/item_brush.h"

namespace Qelta::Template::Organization {
void PaintDragTool::Describe(Type<PaintDragTool>& type) {
    type.Field("_areaCollider", &PaintDragTool::_areaCollider);
    type.Field("_paintPoint", &PaintDragTool::_paintPoint);
}

void PaintDragTool::OnCreate() {
    // DragToDeformAfterDuration replaces this check with its own, because its ItemDrag may also
    // sit on a parent.
    if (_itemDrag || Self().Find<ItemDrag>()) return;
    Log::Error("{}: needs an ItemDrag beside it", Path());
    SetEnabled(false);
}

void PaintDragTool::OnEnable() {
    GetItemDrag().OnBeginDrag.WhileEnabled(*this, [this] {
        // Noted before BeganDrag, so the first step is measured from where this drag began and not
        // from where the last one ended.
        _previousPosition = GetFocusPosition();
        BeganDrag();
    });
}

void PaintDragTool::WhileDragged() {
    if (!IsWorking()) return;
    const Vec3 focus = GetFocusPosition();
    if (_areaCollider && !_areaCollider->Contains(focus)) {
        // Keeps up with the tool outside the area. Otherwise the whole way round would count as
        // one long step on coming back.
        _previousPosition = focus;
        return;
    }
    WhileInArea(focus);
}

void DragToCompletePaintAfterDuration::Describe(Type<DragToCompletePaintAfterDuration>& type) {
    type.Base<PaintDragTool>();
    type.Field("_targetStatus", &DragToCompletePaintAfterDuration::_targetStatus);
    type.Field("_duration", &DragToCompletePaintAfterDuration::_duration);
    type.Field("_itemPaintable", &DragToCompletePaintAfterDuration::_itemPaintable).Required();
    type.Requires<ItemDrag>();
}

// Stops the work once the status is reached, which also ends the repeated ShowAs calls below.
bool DragToCompletePaintAfterDuration::IsWorking() const {
    return _itemPaintable && _itemPaintable->Status() != _targetStatus;
}

void DragToCompletePaintAfterDuration::WhileInArea(Vec3 focus) {
    // Only frames with movement add time, so holding the tool still does not help. At 60 frames a
    // second, a duration of 3 takes about 180 moving frames.
    if (!TakeStep(focus)) return;
    _currentDuration += Time().Delta();
    // Until the paintable next judges itself, which changes its status.
    if (_currentDuration >= _duration) _itemPaintable->ShowAs(_targetStatus);
}

void DragToDeformAfterDuration::Describe(Type<DragToDeformAfterDuration>& type) {
    type.Base<PaintDragTool>();
    type.Field("_duration", &DragToDeformAfterDuration::_duration);
    type.Field("_sprite", &DragToDeformAfterDuration::_sprite);
    type.Rule("", "needs an ItemDrag and an ItemBrush on it or above it",
              [](const DragToDeformAfterDuration& tool) {
                  return tool.Self().FindInParents<ItemDrag>() && tool.Self().FindInParents<ItemBrush>();
              });
    type.Requires<SpriteRenderer>();
}

// Only sets fields, so it may be called before OnCreate. During a drag the sprite on show stays
// until the new time is up.
void DragToDeformAfterDuration::Init(Asset<Sprite> sprite) {
    _sprite = std::move(sprite);
    _currentDuration = 0;
}

void DragToDeformAfterDuration::OnCreate() {
    _itemDrag = Self().FindInParents<ItemDrag>();
    _itemBrush = Self().FindInParents<ItemBrush>();
    _spriteRenderer = Self().Find<SpriteRenderer>();
    if (!_itemDrag || !_itemBrush || !_spriteRenderer) {
        Log::Error("{}: needs a SpriteRenderer, and an ItemDrag and an ItemBrush on it or above it", Path());
        SetEnabled(false);
    }
}

void DragToDeformAfterDuration::OnEnable() {
    if (!_itemDrag) return;
    PaintDragTool::OnEnable();
    // Puts the look from before the drag back. The flag, not the sprite, tells whether there is
    // one to restore, since an empty sprite is a valid old look.
    _itemDrag->OnDrop.WhileEnabled(*this, [this] {
        if (_spriteRenderer && std::exchange(_isHeld, false)) _spriteRenderer->SetSprite(_oldSprite);
    });
}

// Rubbing counts only while the brush is allowed to enable paintables.
bool DragToDeformAfterDuration::IsWorking() const {
    return _itemBrush && _itemBrush->CanEnableItemPaintableWhenBeginDrag;
}

void DragToDeformAfterDuration::BeganDrag() {
    if (!_spriteRenderer) return;
    // Must come before ShowIfDue, or the changed sprite would be remembered as the old one and
    // would stay after the drop.
    _oldSprite = _spriteRenderer->GetSprite();
    _isHeld = true;
    // The time carries over between drags, so a part that is already due changes as soon as it is
    // picked up.
    ShowIfDue();
}

void DragToDeformAfterDuration::WhileInArea(Vec3 focus) {
    if (!TakeStep(focus)) return;
    _currentDuration += Time().Delta();
    ShowIfDue();
}

void DragToDeformAfterDuration::ShowIfDue() {
    if (_spriteRenderer && _currentDuration >= _duration) _spriteRenderer->SetSprite(_sprite);
}

void DragToDeformAfterDurationSetter::Describe(Type<DragToDeformAfterDurationSetter>& type) {
    type.Field("_item", &DragToDeformAfterDurationSetter::_item).Required();
    type.Field("_sprite", &DragToDeformAfterDurationSetter::_sprite);
}

void DragToDeformAfterDurationSetter::OnEnable() {
    if (_item) _item->Init(_sprite);
}

void DragToManuallyHitNearby::Describe(Type<DragToManuallyHitNearby>& type) {
    type.Base<PaintDragTool>();
    type.Field("_hitNearby", &DragToManuallyHitNearby::_hitNearby).Required();
    type.Field("_moveThreshold", &DragToManuallyHitNearby::_moveThreshold);
    type.Requires<ItemDrag>();
}

void DragToManuallyHitNearby::WhileInArea(Vec3 focus) {
    // `_previousPosition` stays put on a short move, so slow movement adds up. With a threshold of
    // 0.5 and steps of 0.2 in a line, the third step reaches 0.6 and stamps; the next distance
    // starts from there. One long jump still gives a single stamp.
    if (glm::distance(_previousPosition, focus) < _moveThreshold || !_hitNearby) return;
    _previousPosition = focus;
    _hitNearby->HitNow();
}

}  // namespace Qelta::Template::Organization
