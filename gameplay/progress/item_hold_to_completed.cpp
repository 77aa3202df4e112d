/*
 * Adds up the time for which an item is dragged and completes it when the hold duration is
 * reached. A component beside it turns the rising ratio into a falling alpha for a list of
 * sprites.
 */
#include "gameplay/progress/item_hold_to_completed.h"

#include "gameplay/fades/sprite_alphas.h"
#include "gameplay/tools/completable.h"

namespace Qelta::Template::Organization {

void ItemHoldToCompleted::Describe(Type<ItemHoldToCompleted>& type) {
    type.Base<DragTool>();
    type.Field("_holdDuration", &ItemHoldToCompleted::_holdDuration).Positive();
    type.Operation("SetCanActiveEffect", &ItemHoldToCompleted::SetCanActiveEffect);
}

void ItemHoldToCompleted::WhileDragged() {
    if (!CanActiveEffect() || IsCompleted()) return;
    // Release does not reset the sum: with a duration of 1, two drags of half a second are enough.
    // Time that passes while the effect is not allowed is not counted.
    _currentDuration += Time().Delta();
    const float ratio = ProgressRatio(_currentDuration, _holdDuration);
    if (std::exchange(_ratio, ratio) != ratio) OnRatioChanged.Raise(ratio);
    if (ratio == 1) MarkCompleted();
}

void ItemHoldToCompleted_FadeSprite::Describe(Type<ItemHoldToCompleted_FadeSprite>& type) {
    type.Field("_spriteRenderers", &ItemHoldToCompleted_FadeSprite::_spriteRenderers).Required();
    type.Requires<ItemHoldToCompleted>();
}

void ItemHoldToCompleted_FadeSprite::OnEnable() {
    Sibling<ItemHoldToCompleted>().OnRatioChanged.WhileEnabled(
        *this, [this](float ratio) { SetAlphas(_spriteRenderers, 1 - ratio); });
}

}  // namespace Qelta::Template::Organization
