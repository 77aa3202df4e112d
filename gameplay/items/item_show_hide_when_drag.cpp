/*
 * Ties the scale of a sprite to the drag of the item beside it: a pick-up scales it to 1, a drop
 * outside a box scales it to 0 and then sends the item home. Both directions share one tween.
 */
#include "gameplay/items/item_show_hide_when_drag.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void ItemShowHideWhenDrag::Describe(Type<ItemShowHideWhenDrag>& type) {
    type.Field("_spriteRender", &ItemShowHideWhenDrag::_spriteRender).Required();
    type.Requires<ItemDrag>();
}

void ItemShowHideWhenDrag::OnEnable() {
    auto& item = Sibling<ItemDrag>();
    item.OnBeginDrag.WhileEnabled(*this, [this] { ScaleSprite(1); });
    item.OnDrop.WhileEnabled(*this, &ItemShowHideWhenDrag::Hide);
}

void ItemShowHideWhenDrag::OnStart() {
    _spriteRender->Self().SetLocalScale(0);
    _initialPosition = Self().Position();
}

void ItemShowHideWhenDrag::Hide() {
    const auto* boxItem = Self().Find<ItemDragIntoBoxController>();
    // An item with no box controller counts as outside, so it shrinks on every drop.
    if (boxItem && boxItem->IsInsideBox()) return;
    ScaleSprite(0).OnComplete(*this, [this] { Self().SetPosition(_initialPosition); });
}

Tween ItemShowHideWhenDrag::ScaleSprite(float scale) {
    // Stops the earlier tween, so that growing and shrinking never drive the same scale together.
    _scaling.Kill();
    return _scaling = Tweens::Scale(_spriteRender->Self(), scale, ItemDrag::TWEEN_DURATION);
}

}  // namespace Qelta::Template::Organization
