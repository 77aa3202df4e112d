/*
 * Grows an item from its starting scale to a final one in proportion to the distance it is given,
 * and completes it at the full ratio. The deform component beside it listens to that ratio, fading
 * a second sprite in and the item out while the new one grows to unit scale.
 */
#include "gameplay/progress/item_drag_to_change_scale.h"

#include "engine/draw/sprite.h"
#include "framework/util/elements/renderer_extension.h"

namespace Qelta::Template::Organization {

namespace {

bool HasSprite(const SpriteRenderer* renderer) {
    return renderer && renderer->GetSprite();
}

/// The scale that makes the sprite of `scaled` as large as that of `model`.
Vec3 ScaleToMatch(const SpriteRenderer& scaled, const SpriteRenderer& model) {
    // A model sprite of 4 by 2 and a scaled sprite of 2 by 2 give (2, 1, 1). Only the sprites' own
    // sizes count, not the scales of their objects. Both renderers need a sprite, which the rules
    // in Describe check.
    return {model.GetSprite()->Size() / scaled.GetSprite()->Size(), 1};
}

}  // namespace

void ItemDragToChangeScale::Describe(Type<ItemDragToChangeScale>& type) {
    type.Base<WorkedItem>();
    type.Field("_targetFinalScale", &ItemDragToChangeScale::_targetFinalScale);
    type.Field("_referenceRenderer", &ItemDragToChangeScale::_referenceRenderer);
    type.Field("_totalMoveDistance", &ItemDragToChangeScale::_totalMoveDistance).Positive();
    type.Field("CanChangeScale", &ItemDragToChangeScale::CanChangeScale);
    type.Rule("_referenceRenderer", "needs a sprite, and so does the item",
              [](const ItemDragToChangeScale& item) {
                  return !item._referenceRenderer || (HasSprite(item._referenceRenderer.Get()) &&
                                                      HasSprite(item.Self().Find<SpriteRenderer>()));
              });
}

void ItemDragToChangeScale::OnCreate() {
    _defaultScale = Self().LocalScale();
    // A reference replaces the authored final scale.
    if (_referenceRenderer) _targetFinalScale = ScaleToMatch(Sibling<SpriteRenderer>(), *_referenceRenderer);
}

void ItemDragToChangeScale::AddDistance(float distance) {
    if (IsCompleted() || !CanChangeScale) return;
    _currentMoveDistance += distance;
    const float ratio = ProgressRatio(_currentMoveDistance, _totalMoveDistance);
    // Listeners hear changes only, so a stroke of no length raises nothing. With a total of 100,
    // strokes of 30 and 20 bring the ratio to 0.5, halfway between the two scales.
    if (std::exchange(_ratio, ratio) != ratio) OnRatioChanged.Raise(ratio);
    Self().SetLocalScale(glm::mix(_defaultScale, _targetFinalScale, ratio));
    if (ratio == 1) MarkCompleted();
}

void ItemDragToChangeScaleDeform::Describe(Type<ItemDragToChangeScaleDeform>& type) {
    type.Field("_disableOldObject", &ItemDragToChangeScaleDeform::_disableOldObject);
    type.Field("_newRenderer", &ItemDragToChangeScaleDeform::_newRenderer);
    type.Requires<ItemDragToChangeScale>();
    type.Rule("_newRenderer", "needs a sprite, and so does the item",
              [](const ItemDragToChangeScaleDeform& deform) {
                  return HasSprite(deform._newRenderer.Get()) &&
                         HasSprite(deform.Self().Find<SpriteRenderer>());
              });
}

void ItemDragToChangeScaleDeform::OnEnable() {
    // The new sprite starts as large as the item's sprite at unit scale: if the item's is 2 wide
    // and the new one 4, it starts at 0.5 and ends at 1.
    _fromScale = ScaleToMatch(*_newRenderer, Sibling<SpriteRenderer>());
    _newRenderer->Self().SetLocalScale(_fromScale);
    Sibling<ItemDragToChangeScale>().OnRatioChanged.WhileEnabled(*this, &ItemDragToChangeScaleDeform::Show);
}

void ItemDragToChangeScaleDeform::Show(float ratio) {
    _newRenderer->Self().SetLocalScale(glm::mix(_fromScale, Vec3(1), ratio));
    Sibling<SpriteRenderer>().SetColor(_newRenderer->GetColor().WithAlpha(1 - ratio));
    SetAlpha(*_newRenderer, ratio);
    // The ratio is raised from within AddDistance, so the item is already inactive when that
    // method goes on to set the last scale and mark completion.
    if (ratio >= 1 && _disableOldObject) Self().SetActive(false);
}

}  // namespace Qelta::Template::Organization
