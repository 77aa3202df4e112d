/*
 * Gates a brush's pen by area. The brush switches the pen on at pick-up, and this tool overrides
 * that during the drag until the focus position lies in an area; from then on it leaves the pen
 * alone.
 */
#include "gameplay/paint/item_brush_active_area.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/paint/item_brush.h"

namespace Qelta::Template::Organization {

void ItemBrushActiveArea::Describe(Type<ItemBrushActiveArea>& type) {
    type.Base<DragTool>();
    type.Field("_areaColliders", &ItemBrushActiveArea::_areaColliders);
    type.Field("_paintPoint", &ItemBrushActiveArea::_paintPoint);
    type.Requires<ItemBrush>();
}

void ItemBrushActiveArea::Init(std::vector<Ref<Collider>> areaColliders) {
    _areaColliders = std::move(areaColliders);
    _isActive = false;
}

void ItemBrushActiveArea::OnCreate() {
    _itemBrush = Self().Find<ItemBrush>();
}

void ItemBrushActiveArea::WhileDragged() {
    // If the brush doesn't enable its paintables on pick-up, the gate stays out of the way and the
    // pen keeps the state it has.
    if (!_itemBrush || !_itemBrush->CanEnableItemPaintableWhenBeginDrag || _isActive) return;
    PaintControl* pen = _itemBrush->PaintTool();
    if (!pen) return;
    const Vec2 focus = GetFocusPosition();
    // Null areas are skipped, and with no areas at all the result is false, so the pen stays off.
    _isActive = std::ranges::any_of(_areaColliders,
                                    [&](const Ref<Collider>& area) { return area && area->Contains(focus); });
    pen->SetPenEnable(_isActive);
}

void ItemBrushActiveAreaSetter::Describe(Type<ItemBrushActiveAreaSetter>& type) {
    type.Field("_item", &ItemBrushActiveAreaSetter::_item).Required();
    type.Field("_areaColliders", &ItemBrushActiveAreaSetter::_areaColliders);
}

void ItemBrushActiveAreaSetter::OnEnable() {
    if (_item) _item->Init(_areaColliders);
}

}  // namespace Qelta::Template::Organization
