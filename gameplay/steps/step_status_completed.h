#pragma once

#include <vector>

#include "gameplay/items/item_status.h"
#include "gameplay/steps/state.h"

namespace Qelta::Template::Organization {

class ItemDrag;

/// A status that completes when its step is left. Something else has to move the script past it.
class Step_StatusCompleted : public Game::State, public IItemStatus {
public:
    static void Describe(Type<Step_StatusCompleted>& type);

protected:
    virtual void OnLeft();

private:
    void OnDisable() final;

    Ref<Object> _vfxComplete;
};

/// Also locks its items, and drops them whether they are held or not.
class Step_StatusCompleted_DropAllItemDrag final : public Step_StatusCompleted {
public:
    static void Describe(Type<Step_StatusCompleted_DropAllItemDrag>& type);

private:
    void OnLeft() override;

    std::vector<Ref<ItemDrag>> _items;
};

}  // namespace Qelta::Template::Organization
