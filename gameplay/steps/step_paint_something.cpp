/*
 * Runs a painting step from opening to closing. Open prepares the paintables and brushes and
 * subscribes Check to the two kinds of event that can complete the step: a changed paint status
 * and a brush arriving home. IsMet then compares the whole state afresh, so the order in which
 * those events come doesn't matter. Close takes back what Open allowed, in part only if the exit
 * flags ask for it.
 */
#include "gameplay/steps/step_paint_something.h"

#include <algorithm>

#include "gameplay/items/item_drag.h"
#include "gameplay/paint/item_brush.h"

namespace Qelta::Template::Organization {

void Step_PaintSomething::Describe(Type<Step_PaintSomething>& type) {
    using Step = Step_PaintSomething;
    type.Base<State>();
    type.Field("_setItemPaintableToItemBrushWhenEnter", &Step::_setItemPaintableToItemBrushWhenEnter);
    type.Field("_setPaintModeToItemBrushWhenEnter", &Step::_setPaintModeToItemBrushWhenEnter);
    type.Field("_paintMode", &Step::_paintMode);
    type.Field("_setPaintRadiusToItemBrushWhenEnter", &Step::_setPaintRadiusToItemBrushWhenEnter);
    type.Field("_radius", &Step::_radius);
    type.Field("_delayToNextState", &Step::_delayToNextState);
    type.Field("_nextStateWhenCompleted", &Step::_nextStateWhenCompleted);
    type.Field("_disableDragWhenExitState", &Step::_disableDragWhenExitState);
    type.Field("_disablePaintableWhenExitState", &Step::_disablePaintableWhenExitState);
    type.Field("_itemPaintables", &Step::_itemPaintables).Required();
    type.Field("_paintStatusToComplete", &Step::_paintStatusToComplete);
    type.Field("_itemBrushes", &Step::_itemBrushes);
    // IsMet pairs the two lists by index, so they have to be equally long.
    type.Rule(
        "_paintStatusToComplete", "must give one status for each of _itemPaintables",
        [](const Step& step) { return step._paintStatusToComplete.size() == step._itemPaintables.size(); });
    type.Rule("_radius", "must be above zero to be given to the brushes",
              [](const Step& step) { return !step._setPaintRadiusToItemBrushWhenEnter || step._radius > 0; });
    type.Rule("_itemBrushes", "names a brush without an ItemDrag", [](const Step& step) {
        return std::ranges::all_of(step._itemBrushes, [](const Ref<ItemBrush>& brush) {
            return !brush || brush->Self().Find<ItemDrag>();
        });
    });
}

void Step_PaintSomething::Open() {
    Each(_itemPaintables, [this](ItemPaintableController& paintable) {
        paintable.Self().SetActive(true);
        paintable.OnStatusChanged.WhileEnabled(*this, &Step_PaintSomething::Check);
    });
    Each(_itemBrushes, [this](ItemBrush& brush) {
        if (_setItemPaintableToItemBrushWhenEnter) brush.SetItemsPaintable(_itemPaintables);
        if (_setPaintModeToItemBrushWhenEnter) brush.SetPaintMode(_paintMode);
        // The test repeats the rule on _radius, so a brush keeps its own radius if the step holds
        // zero or less.
        if (_setPaintRadiusToItemBrushWhenEnter && _radius > 0) brush.SetPaintRadius(_radius);
        brush.CanEnableItemPaintableWhenBeginDrag = true;
        auto* drag = brush.Self().Find<ItemDrag>();
        // A brush without an ItemDrag has its paint settings by now; it just can't be unlocked or
        // waited for.
        if (!drag) return;
        drag->SetCanDrag(true);
        if (drag->CanBackPositionWhenDrop()) {
            // The last stroke may set the right status while the brush is still held, and the
            // Check made then fails. The brush's return is the event that lets the step complete.
            drag->OnBackToInitialPositionComplete.WhileEnabled(*this, &Step_PaintSomething::Check);
        }
    });
}

void Step_PaintSomething::Close() {
    Each(_itemPaintables, [this](ItemPaintableController& paintable) {
        if (_disablePaintableWhenExitState) paintable.SetPaintEnable(false);
    });
    Each(_itemBrushes, [this](ItemBrush& brush) {
        // Withdrawn at each exit, whereas the drag lock below and the paintables' lock above
        // depend on their flags.
        brush.CanEnableItemPaintableWhenBeginDrag = false;
        auto* drag = brush.Self().Find<ItemDrag>();
        if (drag && _disableDragWhenExitState) drag->SetCanDrag(false);
    });
}

bool Step_PaintSomething::IsMet() const {
    // Guards the indexing below. With unequal lists the step can't complete, and the error is
    // logged each time the condition is asked.
    if (_paintStatusToComplete.size() != _itemPaintables.size()) {
        Log::Error("{}: _paintStatusToComplete must give one status for each of _itemPaintables", Path());
        return false;
    }
    for (size_t i = 0; i < _itemPaintables.size(); ++i) {
        const Ref<ItemPaintableController>& paintable = _itemPaintables[i];
        // An unset paintable is skipped but keeps its index: if the second of three is unset, the
        // third is still compared with status 2, counted from zero.
        if (paintable && paintable->Status() != _paintStatusToComplete[i]) return false;
    }
    return All(_itemBrushes, [](const ItemBrush& brush) {
        const auto* drag = brush.Self().Find<ItemDrag>();
        // Brushes that don't go home after a drop hold nothing up.
        return !drag || !drag->CanBackPositionWhenDrop() || drag->IsPositionEqualInitial();
    });
}

}  // namespace Qelta::Template::Organization
