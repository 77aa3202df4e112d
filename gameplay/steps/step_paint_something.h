#pragma once

#include <vector>

#include "gameplay/paint/item_paintable_controller.h"
#include "gameplay/paint/paint_control.h"
#include "gameplay/steps/waiting_step.h"

namespace Qelta::Template::Organization {

class ItemBrush;

/// Hands the player brushes, and waits until each paintable has the status that it is listed with and every
/// brush that goes home after a drop is back there: until the painting is right and the brush put away.
class Step_PaintSomething final : public WaitingStep {
public:
    using PaintStatus = ItemPaintableController::PaintStatus;

    static void Describe(Type<Step_PaintSomething>& type);

private:
    void Open() override;
    void Close() override;
    bool IsMet() const override;
    float DelayToNextStep() const override { return _delayToNextState; }

    bool _setItemPaintableToItemBrushWhenEnter = false;
    bool _setPaintModeToItemBrushWhenEnter = false;
    PaintControl::PaintMode _paintMode = PaintControl::PaintMode::Erase;
    bool _setPaintRadiusToItemBrushWhenEnter = false;
    float _radius = 0;            // world units
    float _delayToNextState = 0;  // seconds of game time
    bool _disableDragWhenExitState = false;
    bool _disablePaintableWhenExitState = false;
    std::vector<Ref<ItemPaintableController>> _itemPaintables;
    std::vector<PaintStatus> _paintStatusToComplete;  // one for each paintable
    std::vector<Ref<ItemBrush>> _itemBrushes;
};

}  // namespace Qelta::Template::Organization
