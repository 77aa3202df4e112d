/*
 * Three independent reactions to a `DragToCollectItem` on the same object, each listening only
 * while it is enabled. Two of them change the collected item, one when it is caught and one when
 * it has landed, and the third turns the tool itself.
 */
#include "gameplay/tools/collect_reactions.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/util/list_extension.h"
#include "gameplay/tools/drag_to_collect_item.h"

namespace Qelta::Template::Organization {

void DragToCollectItem_DeformItem::Describe(Type<DragToCollectItem_DeformItem>& type) {
    type.Field("_sprites", &DragToCollectItem_DeformItem::_sprites).Required();
    type.Requires<DragToCollectItem>();
}

void DragToCollectItem_DeformItem::OnEnable() {
    Sibling<DragToCollectItem>().OnCollectItem.WhileEnabled(*this, [this](Object& item) {
        // An item without a renderer of its own is left as it is.
        if (auto* renderer = item.Find<SpriteRenderer>()) renderer->SetSprite(RandomItem(_sprites));
    });
}

void DragToCollectItem_DisableItem::Describe(Type<DragToCollectItem_DisableItem>& type) {
    type.Requires<DragToCollectItem>();
}

void DragToCollectItem_DisableItem::OnEnable() {
    // At `OnCollectItem` the item would vanish before its flight into the holder could be seen.
    Sibling<DragToCollectItem>().OnCollectItemAfterAnimation.WhileEnabled(
        *this, [](Object& item) { item.SetActive(false); });
}

void DragToCollectItem_RotateAnimation::Describe(Type<DragToCollectItem_RotateAnimation>& type) {
    type.Field("_fromAngles", &DragToCollectItem_RotateAnimation::_fromAngles);
    type.Field("_duration1", &DragToCollectItem_RotateAnimation::_duration1);
    type.Field("_toAngles", &DragToCollectItem_RotateAnimation::_toAngles);
    type.Field("_duration2", &DragToCollectItem_RotateAnimation::_duration2);
    type.Field("_duration3", &DragToCollectItem_RotateAnimation::_duration3);
    type.Requires<DragToCollectItem>();
}

void DragToCollectItem_RotateAnimation::OnEnable() {
    Sibling<DragToCollectItem>().OnCollectItem.WhileEnabled(*this,
                                                            &DragToCollectItem_RotateAnimation::Wobble);
}

void DragToCollectItem_RotateAnimation::Wobble() {
    // Items may come faster than a wobble lasts, by default 0.2 + 0.4 + 0.2 = 0.8 seconds. The
    // running one is stopped, so that two never turn the tool at once.
    _sequence.Kill();
    // The last turn goes to the angles stored at creation, not to those at the start of this
    // wobble, so interrupted wobbles don't add up to a lasting tilt.
    _sequence = Sequence(*this)
                    .Append(Tweens::Rotate(Self(), _fromAngles, _duration1))
                    .Append(Tweens::Rotate(Self(), _toAngles, _duration2))
                    .Append(Tweens::Rotate(Self(), _defaultAngles, _duration3));
}

}  // namespace Qelta::Template::Organization
