#pragma once

#include <vector>

#include "gameplay/steps/waiting_step.h"

namespace Qelta::Template::Organization {

class DragToCollectItem;
class DragToMoveItem;
class IItemStatus;
class ItemDrag;
class SpriteButton;

/// Frees its tools and buttons, and waits until every status on its objects has completed, in any order.
class Step_CompleteAllItem final : public WaitingStep {
public:
    Step_CompleteAllItem() : WaitingStep(Latch::None) {}

    static void Describe(Type<Step_CompleteAllItem>& type);

    const std::vector<Ref<IItemStatus>>& Statuses() const { return _itemsStatus; }

private:
    void OnCreate() override;
    void Open() override;
    void Close() override;
    bool IsMet() const override;

    bool _disableDragWhenExitState = true;
    std::vector<Ref<ItemDrag>> _tools;
    bool _disableClickWhenExitState = true;
    std::vector<Ref<SpriteButton>> _buttons;
    bool _disableCollectWhenExitState = true;
    std::vector<Ref<DragToCollectItem>> _dragToCollectItems;
    bool _disableMoveWhenExitState = true;
    std::vector<Ref<DragToMoveItem>> _dragToMoveItems;
    std::vector<Ref<Object>> _items;
    std::vector<Ref<IItemStatus>> _itemsStatus;  // all those on `_items`, in order
};

/// Moves on at the first of the statuses on its objects that completes while it runs.
class Step_CompleteOneItem final : public WaitingStep {
public:
    Step_CompleteOneItem() : WaitingStep(Latch::None) {}

    static void Describe(Type<Step_CompleteOneItem>& type);

private:
    void OnCreate() override;
    void Open() override;
    bool IsMet() const override { return true; }
    void Complete(IItemStatus& status);

    std::vector<Ref<Object>> _items;
    std::vector<Ref<IItemStatus>> _itemsStatus;
};

}  // namespace Qelta::Template::Organization
