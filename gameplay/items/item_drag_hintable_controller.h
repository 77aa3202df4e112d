#pragma once

#include "gameplay/items/item_drag_into_box_controller.h"

namespace Engine {
struct Material;
}

namespace Qelta::Template::Organization {

/// Makes the ghost that shows where its item goes. Whoever listens to `OnHinted` places the ghost and
/// highlights the item; picking the item up takes the highlight off.
class ItemDragHintableController final : public Component {
public:
    static void Describe(Type<ItemDragHintableController>& type);

    /// Not shown yet, not in a box, and one of its boxes is open.
    bool IsHintable() const;
    bool IsShowed() const { return _isShowed; }
    void Show();
    /// Destroys the ghost. `hasReset` takes the highlight off, and `resetHintable` allows another hint.
    void RevertHint(bool hasReset, bool resetHintable);
    /// Gives the item, and all below it, the material that it had at first.
    void Reset();

    /// The ghost, or null.
    Object* HintObject() const { return _hintObject.Get(); }
    ItemDragIntoBoxController& GetItemDrag() const { return Sibling<ItemDragIntoBoxController>(); }
    SpriteRenderer& GetSpriteRenderer() const;
    const ItemDragIntoBoxController::BoxList& GetBoxes() const { return GetItemDrag().Boxes(); }

    Event<ItemDragHintableController&> OnHinted;

private:
    void OnCreate() override;

    bool _isShowed = false;
    Ref<Object> _hintObject;
    Asset<Material> _originalMaterial;
};

}  // namespace Qelta::Template::Organization
