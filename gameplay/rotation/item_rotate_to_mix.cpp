/*
 * Adds up how far the sibling item is turned and uses the progress to cross-fade two sprite lists.
 * Stir runs on each reported turn and completes the mix at the required total; the end of that
 * drag then raises a second event. Init resets this progress, and the setter component calls it
 * whenever it is enabled.
 */
#include "gameplay/rotation/item_rotate_to_mix.h"

#include "gameplay/fades/sprite_alphas.h"
#include "gameplay/rotation/item_drag_to_rotate.h"

namespace Qelta::Template::Organization {

void ItemRotateToMix::Describe(Type<ItemRotateToMix>& type) {
    type.Field("_totalDegrees", &ItemRotateToMix::_totalDegrees).Positive();
    type.Field("_disableIngredientsWhenComplete", &ItemRotateToMix::_disableIngredientsWhenComplete);
    type.Field("_ingredients", &ItemRotateToMix::_ingredients);
    type.Field("_results", &ItemRotateToMix::_results);
    type.Requires<ItemDragToRotate>();
}

void ItemRotateToMix::Init(SpriteList ingredients, SpriteList results) {
    _ingredients = std::move(ingredients);
    _results = std::move(results);
    SetIsCompleted(false);
    _currentTotalDegrees = 0;
    // Drops a pending end-of-drag event, so the previous mix can't announce itself during the new
    // one.
    _raiseCompletedAtEndDragEvent = false;
}

void ItemRotateToMix::OnEnable() {
    auto& item = Sibling<ItemDragToRotate>();
    item.OnDragging.WhileEnabled(*this, &ItemRotateToMix::Stir);
    item.OnEndDrag.WhileEnabled(*this, [this] {
        if (std::exchange(_raiseCompletedAtEndDragEvent, false)) OnCompletedAtEndDrag.Raise();
    });
}

void ItemRotateToMix::Stir(float degrees) {
    if (IsCompleted()) return;
    // Direction is ignored: 400 degrees one way and 320 back make the default 720.
    _currentTotalDegrees += std::abs(degrees);
    SetAlphas(_ingredients, 1 - Ratio());
    SetAlphas(_results, Ratio());
    if (_currentTotalDegrees < _totalDegrees) return;

    for (const Ref<SpriteRenderer>& ingredient : _ingredients) {
        if (ingredient && _disableIngredientsWhenComplete) ingredient->Self().SetActive(false);
    }
    // Set before MarkCompleted, so that a listener that calls Init on completion also clears this
    // flag.
    _raiseCompletedAtEndDragEvent = true;
    MarkCompleted();
}

void ItemRotateToMixSetter::Describe(Type<ItemRotateToMixSetter>& type) {
    type.Field("_item", &ItemRotateToMixSetter::_item).Required();
    type.Field("_ingredients", &ItemRotateToMixSetter::_ingredients);
    type.Field("_results", &ItemRotateToMixSetter::_results);
}

}  // namespace Qelta::Template::Organization
