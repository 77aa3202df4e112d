#pragma once

#include <vector>

#include "gameplay/steps/waiting_step.h"

namespace Qelta::Template::Organization {

class DragToChangeItemScaleTool;
class DragToPickThenDropItem;
class DragToSplitItemTool;
class ItemDragToChangeScale;
class ItemDragToSplit;
class ItemRotateToAngle;
class ItemRotateToMix;

/// Opens its items to a rolling pin or a knife, and moves on at a release of a tool once all are done.
template <class Item, class Tool>
class WorkStep : public WaitingStep {
public:
    WorkStep() : WaitingStep(Latch::None) {}

    static void Describe(Type<WorkStep>& type);

private:
    void Open() override;
    void Close() override;
    bool IsMet() const override;

    bool _disableWhenExitState = true;
    std::vector<Ref<Item>> _items;
    std::vector<Ref<Tool>> _tools;
};

extern template class WorkStep<ItemDragToChangeScale, DragToChangeItemScaleTool>;
extern template class WorkStep<ItemDragToSplit, DragToSplitItemTool>;

class Step_DragToChangeItemScale final : public WorkStep<ItemDragToChangeScale, DragToChangeItemScaleTool> {};
class Step_DragToSplitItem final : public WorkStep<ItemDragToSplit, DragToSplitItemTool> {};

/// Opens the gate of its tongs, and moves on when they have dropped all their items.
class Step_DragToPickTheDropSomething : public WaitingStep {
public:
    Step_DragToPickTheDropSomething() : WaitingStep(Latch::None) {}

    static void Describe(Type<Step_DragToPickTheDropSomething>& type);

protected:
    /// At each drop of the tongs, while the step runs or not.
    virtual void _OnDropItem(Object& /*item*/) {}

private:
    void OnCreate() override;
    void Open() override;
    void Close() override;
    bool IsMet() const override;
    float DelayToNextStep() const override { return _durationDelayToNextStep; }

    Ref<DragToPickThenDropItem> _picker;
    float _durationDelayToNextStep = 0;  // seconds of game time
};

/// Lets its items be turned, and moves on once all have completed: at a release near the angle, or at the
/// end of a drag after enough stirring.
template <class Item>
class TurnStep : public WaitingStep {
public:
    TurnStep() : WaitingStep(Latch::None) {}

    static void Describe(Type<TurnStep>& type);

protected:
    bool _disableDragWhenExitState = false;

private:
    void Open() override;
    void Close() override;
    bool IsMet() const override;

    std::vector<Ref<Item>> _items;
};

extern template class TurnStep<ItemRotateToAngle>;
extern template class TurnStep<ItemRotateToMix>;

class Step_RotateItemToAngle final : public TurnStep<ItemRotateToAngle> {
public:
    Step_RotateItemToAngle() { _disableDragWhenExitState = true; }
};
class Step_RotateToMixItem final : public TurnStep<ItemRotateToMix> {};

}  // namespace Qelta::Template::Organization
