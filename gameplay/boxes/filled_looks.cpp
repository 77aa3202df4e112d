/*
 * Two boxes that change sprites on drops: one replaces the sprite of a fixed renderer when all
 * items are placed, the other hands its sprite to the item just dropped. Both react to events
 * inherited from BoxController, which arise only from items registered with the box.
 */
#include "gameplay/boxes/filled_looks.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void BoxDeformController::Describe(Type<BoxDeformController>& type) {
    type.Base<BoxController>();
    type.Field("_spriteRendererForDeform", &BoxDeformController::_spriteRendererForDeform).Required();
    type.Field("_deformWhenDropIntoTheBox", &BoxDeformController::_deformWhenDropIntoTheBox);
}

void BoxDeformController::OnCreate() {
    OnAllItemsDropIntoSelf.Add(*this,
                               [this] { _spriteRendererForDeform->SetSprite(_deformWhenDropIntoTheBox); });
}

namespace Box {

void BoxController_DeformAfterDropInside::Describe(Type<BoxController_DeformAfterDropInside>& type) {
    type.Base<BoxController>();
    type.Field("_deformWhenDropIntoTheBox", &BoxController_DeformAfterDropInside::_deformWhenDropIntoTheBox);
}

void BoxController_DeformAfterDropInside::OnCreate() {
    // Without a sprite nothing is subscribed and items keep their look, whereas
    // BoxDeformController passes a missing sprite on.
    if (!_deformWhenDropIntoTheBox) return;
    OnItemDropIntoSelf.Add(
        *this, [this](ItemDragIntoBoxController& item) { item.SetDeformSprite(_deformWhenDropIntoTheBox); });
}

}  // namespace Box

}  // namespace Qelta::Template::Organization
