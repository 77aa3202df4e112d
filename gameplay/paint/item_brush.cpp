/*
 * Connects a brush to what switches it. An ItemBrush takes the pen on pick-up and releases it on
 * drop, through two virtual hooks; StaticItemBrush overrides those hooks and calls them from
 * Activate instead. ItemBrushSetter changes what a brush paints on and, if asked, its mode.
 */
#include "gameplay/paint/item_brush.h"

#include "engine/draw/sprite.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/paint/item_paintable_controller.h"

namespace Qelta::Template::Organization {

void ItemBrush::Describe(Type<ItemBrush>& type) {
    DescribeBrush(type);
    type.Field("_vfxWhenBeginDrag", &ItemBrush::_vfxWhenBeginDrag);
    type.Field("CanEnableItemPaintableWhenBeginDrag", &ItemBrush::CanEnableItemPaintableWhenBeginDrag);
    type.Operation("SetPaintRadius", &ItemBrush::SetPaintRadius);
    // StaticItemBrush takes over this description through its base, but never looks for an
    // ItemDrag, so the rule lets it pass.
    type.Rule("", "needs an ItemDrag on the same object", [](const ItemBrush& brush) {
        return dynamic_cast<const StaticItemBrush*>(&brush) || brush.Self().Find<ItemDrag>();
    });
}

void ItemBrush::OnCreate() {
    auto& itemDrag = Sibling<ItemDrag>();
    itemDrag.OnBeginDrag.Add(*this, [this] { ItemBrush_OnBeginDrag(); });
    itemDrag.OnDrop.Add(*this, [this] { ItemBrush_OnDrop(); });
    FindPen(*this);
}

void ItemBrush::ItemBrush_OnBeginDrag() {
    TakePen();
    // With the flag off, neither pick-up nor drop touches the paintables, and whatever else
    // controls them keeps its say.
    if (CanEnableItemPaintableWhenBeginDrag) SetPaintablesEnable(true);
    ShowEffects(true);
    ApplyShape();
}

void ItemBrush::ItemBrush_OnDrop() {
    // The pen is flushed while the paintables still take paint, so that they judge the last strokes.
    ReleasePen();
    if (CanEnableItemPaintableWhenBeginDrag) SetPaintablesEnable(false);
    ShowEffects(false);
}

void ItemBrush::ShowEffects(bool areShown) const {
    for (const Ref<Object>& effect : _vfxWhenBeginDrag) {
        if (effect) effect->SetActive(areShown);
    }
}

void StaticItemBrush::Describe(Type<StaticItemBrush>& type) {
    type.Base<ItemBrush>();
    type.Operation("Activate", &StaticItemBrush::Activate);
}

void StaticItemBrush::Activate(bool isActive) {
    if (isActive) {
        ItemBrush_OnBeginDrag();
    } else {
        ItemBrush_OnDrop();
    }
}

// Unlike a dragged brush, this one enables its paintables whatever the flag says, and applies
// neither shape nor effects. Its drop hook only releases the pen and leaves the paintables as they
// are.
void StaticItemBrush::ItemBrush_OnBeginDrag() {
    SetPaintablesEnable(true);
    TakePen();
}

void ItemBrushSetter::Describe(Type<ItemBrushSetter>& type) {
    type.Field("_itemBrush", &ItemBrushSetter::_itemBrush).Required();
    type.Field("_resetPaintMode", &ItemBrushSetter::_resetPaintMode);
    type.Field("_paintMode", &ItemBrushSetter::_paintMode);
    type.Field("_itemsPaintable", &ItemBrushSetter::_itemsPaintable);
}

void ItemBrushSetter::OnEnable() {
    if (!_itemBrush) return;
    // Replaces the whole list, so an empty one here leaves the brush with no paintables.
    _itemBrush->SetItemsPaintable(_itemsPaintable);
    if (_resetPaintMode) _itemBrush->SetPaintMode(_paintMode);
}

}  // namespace Qelta::Template::Organization
