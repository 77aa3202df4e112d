#pragma once

#include <vector>

#include "gameplay/steps/state.h"

namespace Qelta::Template::Organization {

class ItemDragIntoBoxController;

/// Items of which only some have to be put away.
struct ItemDragIntoBoxControllerGroup {
    static void Describe(Type<ItemDragIntoBoxControllerGroup>& type);

    /// Once enough are in a box it stays complete, and none of its items can enter a box any more.
    bool CheckComplete();
    bool IsComplete() const { return _isComplete; }

    std::vector<Ref<ItemDragIntoBoxController>> items;
    int completeCount = 1;

private:
    bool _isComplete = false;
};

/// The main step: frees its items, and waits until they are in boxes. It completes once.
class Step_DragSomethingIntoBox final : public Game::State {
public:
    using ItemList = std::vector<Ref<ItemDragIntoBoxController>>;

    static void Describe(Type<Step_DragSomethingIntoBox>& type);

    /// Those of its list, or of all its groups.
    std::vector<ItemDragIntoBoxController*> Items() const;

    /// After the script has moved on, if this step is to move it.
    Event<Game::State&> OnComplete;

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> CheckNextFrame();
    void CheckCompletion();
    bool IsMet();

    bool _nextStateWhenCompleted = true;
    bool _disableDragWhenExitState = false;
    bool _disableCanDropIntoBoxWhenExitState = false;
    bool _removeOldItem = false;
    ItemList _items;
    bool _isGroup = false;
    std::vector<ItemDragIntoBoxControllerGroup> _itemGroups;
    float durationDelayToNextStep = 0;  // seconds of game time
    bool _isCompleted = false;
};

}  // namespace Qelta::Template::Organization
