#pragma once

#include <vector>

#include "gameplay/steps/waiting_step.h"

namespace Qelta::Template::Organization {

class BoxController;
class DragItemOutOfArea;
class ItemDragIntoBoxController;
class ItemThrowWhenDropOutsideTheBox;

/// Opens its boxes and waits until they hold their items: all of them, or with `_mustCollectAllItem` off,
/// some item each.
class Step_BoxControllerCollectItem final : public WaitingStep {
public:
    static void Describe(Type<Step_BoxControllerCollectItem>& type);

    const std::vector<Ref<ItemDragIntoBoxController>>& Items() const { return _items; }

private:
    void Open() override;
    void Close() override;
    bool IsMet() const override;
    float DelayToNextStep() const override { return durationDelayToNextStep; }

    bool _closeBoxWhenExitState = false;
    bool _disableCanDropIntoBoxWhenExitState = false;
    bool _disableDragWhenExitState = false;
    bool _mustCollectAllItem = true;
    std::vector<Ref<BoxController>> _boxes;
    std::vector<Ref<ItemDragIntoBoxController>> _items;
    float durationDelayToNextStep = 0;  // seconds of game time
};

/// Waits until none of its items lies in a box.
class Step_DragSomethingOutOfBox final : public WaitingStep {
public:
    Step_DragSomethingOutOfBox() : WaitingStep(Latch::None) {}

    static void Describe(Type<Step_DragSomethingOutOfBox>& type);

    const std::vector<Ref<ItemDragIntoBoxController>>& Items() const { return _items; }

private:
    void Open() override;
    void Close() override;
    bool IsMet() const override;

    bool _disableDragWhenExitState = false;
    bool _disableCanDropIntoBoxWhenExitState = false;
    std::vector<Ref<ItemDragIntoBoxController>> _items;
};

/// Waits until each of its items has been thrown away, by a drop outside every box.
class Step_ThrowAllItemWhenDropOutsideBox final : public WaitingStep {
public:
    static void Describe(Type<Step_ThrowAllItemWhenDropOutsideBox>& type);

    const std::vector<Ref<ItemThrowWhenDropOutsideTheBox>>& Items() const { return _items; }

private:
    void Open() override;
    void Close() override;
    bool IsMet() const override;

    bool _disableDragWhenExitState = false;
    bool _disableCanDropIntoBoxWhenExitState = false;
    std::vector<Ref<ItemThrowWhenDropOutsideTheBox>> _items;
};

/// Waits until each of its items has been cleared away.
class Step_DragToRemoveSomething final : public WaitingStep {
public:
    static void Describe(Type<Step_DragToRemoveSomething>& type);

    const std::vector<Ref<DragItemOutOfArea>>& Items() const { return _items; }

private:
    void Open() override;
    void Close() override;
    bool IsMet() const override;

    bool _disableDragWhenExitState = false;
    std::vector<Ref<DragItemOutOfArea>> _items;
};

}  // namespace Qelta::Template::Organization
