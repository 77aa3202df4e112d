/*
 * Puts a timed stamping phase between letting an item go and the usual handling of its drop. The
 * drop hook either passes straight on to the base class or starts a task that takes the pen,
 * paints, waits out the set duration, releases everything and then calls the base class itself.
 */
#include "gameplay/paint/item_brush_only_paint_when_drop.h"

#include "engine/draw/sprite.h"
#include "framework/audio/sound_so.h"
#include "gameplay/paint/item_paintable_controller.h"

namespace Qelta::Template::Organization {

void ItemBrushOnlyPaintWhenDrop::Describe(Type<ItemBrushOnlyPaintWhenDrop>& type) {
    type.Base<ItemDrag>();
    DescribeBrush(type);
    type.Field("_paintDuration", &ItemBrushOnlyPaintWhenDrop::_paintDuration);
    type.Field("_paintSfx", &ItemBrushOnlyPaintWhenDrop::_paintSfx);
    type.Field("_paintTimes", &ItemBrushOnlyPaintWhenDrop::_paintTimes);
    type.Rule("_paintDuration", "can't be below 0",
              [](const ItemBrushOnlyPaintWhenDrop& brush) { return brush._paintDuration >= 0; });
    type.Rule("_paintTimes", "can't be below 0",
              [](const ItemBrushOnlyPaintWhenDrop& brush) { return brush._paintTimes >= 0; });
    type.Operation("SetCanActiveEffect", &ItemBrushOnlyPaintWhenDrop::SetCanActiveEffect);
}

void ItemBrushOnlyPaintWhenDrop::OnCreate() {
    ItemDrag::OnCreate();
    FindPen(*this);
}

void ItemBrushOnlyPaintWhenDrop::Drop_HandleTransform(Vec3 screenPosition) {
    // With the gate closed or no pen in the scene, this is an ordinary drop.
    if (!CanActiveEffect() || !PaintTool()) {
        ItemDrag::Drop_HandleTransform(screenPosition);
        return;
    }
    Run(Stamp(screenPosition));
}

Task<> ItemBrushOnlyPaintWhenDrop::Stamp(Vec3 screenPosition) {
    {
        SetCanDrag(false);
        ApplyShape();
        TakePen();
        SetPaintablesEnable(true);
        // Also when the item is put away before it is done, the pen is put down and the item can be picked
        // up.
        const ScopeGuard release([this] {
            ReleasePen();
            SetPaintablesEnable(false);
            SetCanDrag(true);
        });
        if (_paintSfx) _paintSfx->PlaySFX();

        const double start = Time().Now();
        for (int stamp = 0; stamp < _paintTimes; ++stamp) {
            co_await NextFrame();
            // The pen is checked again as it may have gone during the wait, and the focus is read
            // anew for each stamp.
            if (PaintTool()) PaintTool()->PaintAt(Focus());
        }
        // The duration includes the stamping: if the stamps took 0.05 of 0.4 seconds, 0.35 remain.
        // If they took longer, there is no extra wait.
        const double rest = _paintDuration - (Time().Now() - start);
        if (rest > 0) co_await Delay(rest);
    }
    // The guard's block has ended, so the pen is released and dragging allowed again before the
    // drop carries on.
    ItemDrag::Drop_HandleTransform(screenPosition);
}

}  // namespace Qelta::Template::Organization
