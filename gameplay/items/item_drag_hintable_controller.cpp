/*
 * Copies the item's look onto a new object and announces it through OnHinted, leaving its placing
 * and the highlight to listeners. The material read at creation is what later takes a highlight
 * off, and _isShowed holds back a second hint until RevertHint clears it.
 */
#include "gameplay/items/item_drag_hintable_controller.h"

#include "engine/draw/sprite_renderer.h"

namespace Qelta::Template::Organization {

void ItemDragHintableController::Describe(Type<ItemDragHintableController>& type) {
    type.Requires<ItemDragIntoBoxController>();
    type.Requires<SpriteRenderer>();
}

void ItemDragHintableController::OnCreate() {
    _originalMaterial = GetSpriteRenderer().GetMaterial();
    GetItemDrag().OnBeginDrag.Add(*this, [this] {
        if (_isShowed && GetSpriteRenderer().GetMaterial() != _originalMaterial) Reset();
    });
}

SpriteRenderer& ItemDragHintableController::GetSpriteRenderer() const {
    return Sibling<SpriteRenderer>();
}

bool ItemDragHintableController::IsHintable() const {
    return !_isShowed && !GetItemDrag().IsInsideBox() && GetItemDrag().HasOpenBox();
}

void ItemDragHintableController::Show() {
    // The flag is set and its old value tested in one step, so a repeated call makes no second
    // ghost and raises no event.
    if (std::exchange(_isShowed, true)) return;

    const ItemDragIntoBoxController& item = GetItemDrag();
    const SpriteRenderer& own = GetSpriteRenderer();
    _hintObject = Object::Create(Self().Name() + " Hint");
    auto& ghost = _hintObject->Add<SpriteRenderer>();
    ghost.SetSprite(item.CanDeformWhenDropIntoBox() ? item.SpriteDeformWhenDropIntoBox() : own.GetSprite());
    ghost.SetFlipX(own.FlipX());
    ghost.SetFlipY(own.FlipY());
    ghost.SetSortingLayer(own.GetSortingLayer());
    OnHinted.Raise(*this);
}

void ItemDragHintableController::RevertHint(bool hasReset, bool resetHintable) {
    if (hasReset) Reset();
    if (resetHintable) _isShowed = false;
    // The reference is emptied before the ghost is destroyed, so a second call finds null and does
    // nothing here.
    if (const Ref<Object> ghost = std::exchange(_hintObject, nullptr)) ghost->Destroy();
}

void ItemDragHintableController::Reset() {
    for (SpriteRenderer* sprite : Self().FindAllInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->SetMaterial(_originalMaterial);
    }
}

}  // namespace Qelta::Template::Organization
