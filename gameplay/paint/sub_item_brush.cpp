/*
 * Lets a dragged brush paint one paintable with a decal of its own. The start of a drag switches
 * the paintable on, moves its texture into a temporary group and aims the decal at it; the drop
 * undoes this and clears the decal's targets. The drag and brush are looked up once at creation,
 * and the enable step subscribes to that drag, so creation has to come first. `_isPainting` tells
 * the drop whether there is anything to undo. The setter swaps the paintable whenever it is
 * enabled.
 */
#include "gameplay/paint/sub_item_brush.h"

#include "engine/paint/paintable_texture.h"
#include "engine/paint/pen_decal.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/paint/custom_pointer.h"
#include "gameplay/paint/item_brush.h"
#include "gameplay/paint/item_paintable_controller.h"

namespace Qelta::Template::Organization {

void SubItemBrush::Describe(Type<SubItemBrush>& type) {
    type.Field("_paintDecal", &SubItemBrush::_paintDecal).Required();
    type.Field("_tempGroupWhenPainting", &SubItemBrush::_tempGroupWhenPainting);
    type.Field("_itemPaintable", &SubItemBrush::_itemPaintable);
    type.Field("_customPointer", &SubItemBrush::_customPointer);
    type.Field("_paintPoint", &SubItemBrush::_paintPoint);
    type.Rule("", "needs an ItemDrag and an ItemBrush on it or above it", [](const SubItemBrush& brush) {
        return brush.Self().FindInParents<ItemDrag>() && brush.Self().FindInParents<ItemBrush>();
    });
}

void SubItemBrush::SetItemPaintable(ItemPaintableController* item) {
    _itemPaintable = item;
}

void SubItemBrush::OnCreate() {
    _itemDrag = Self().FindInParents<ItemDrag>();
    _itemBrush = Self().FindInParents<ItemBrush>();
    if (!_itemDrag || !_itemBrush)
        Log::Error("{}: needs an ItemDrag and an ItemBrush on it or above it", Path());
    // The decal joins the temporary group once, here. BeginPaint later moves only the texture,
    // which is what brings the two into the same group.
    if (!_paintDecal) return;
    _paintDecal->Self().SetActive(false);
    _paintDecal->SetGroup(_tempGroupWhenPainting);
    _paintDecal->SetTargetModel(nullptr);
    _paintDecal->SetTargetTexture(nullptr);
}

void SubItemBrush::OnEnable() {
    if (!_itemDrag) return;
    _itemDrag->OnBeginDrag.WhileEnabled(*this, &SubItemBrush::BeginPaint);
    _itemDrag->OnDrop.WhileEnabled(*this, &SubItemBrush::EndPaint);
}

void SubItemBrush::BeginPaint() {
    if (!_itemBrush || !_itemBrush->CanEnableItemPaintableWhenBeginDrag || !_itemPaintable || !_paintDecal)
        return;
    PaintableTexture* texture = _itemPaintable->GetPaintableTexture();
    _isPainting = true;
    _itemPaintable->SetPaintEnable(true);
    if (texture) {
        // The group has to be saved before it is overwritten, since EndPaint has no other source
        // for it.
        _oldGroup = texture->Group();
        texture->SetGroup(_tempGroupWhenPainting);
    }
    _paintDecal->Self().SetActive(true);
    _paintDecal->SetTargetTexture(texture);
    if (_customPointer && _paintPoint) _customPointer->SetPaintPoint(_paintPoint.Get());
}

void SubItemBrush::EndPaint() {
    // A drop can follow a drag that BeginPaint turned down. Reading and clearing the flag in one
    // step makes such a drop do nothing, so the texture does not get an `_oldGroup` that this drag
    // never saved.
    if (!std::exchange(_isPainting, false)) return;
    if (_itemPaintable) {
        _itemPaintable->SetPaintEnable(false);
        if (PaintableTexture* texture = _itemPaintable->GetPaintableTexture()) texture->SetGroup(_oldGroup);
    }
    if (_paintDecal) {
        _paintDecal->Self().SetActive(false);
        _paintDecal->SetTargetTexture(nullptr);
        _paintDecal->SetTargetModel(nullptr);
    }
    if (_customPointer) _customPointer->SetPaintPoint(nullptr);
}

void SubItemBrushSetter::Describe(Type<SubItemBrushSetter>& type) {
    type.Field("_itemBrush", &SubItemBrushSetter::_itemBrush).Required();
    type.Field("_itemPaintable", &SubItemBrushSetter::_itemPaintable);
}

void SubItemBrushSetter::OnEnable() {
    if (_itemBrush) _itemBrush->SetItemPaintable(_itemPaintable.Get());
}

}  // namespace Qelta::Template::Organization
