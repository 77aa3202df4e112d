/*
 * Moves, fades or scales something in step with the mean ratio of several counters. The base class
 * subscribes to each counter while enabled, and on an update with the pen on it averages them all
 * and hands the result to Show. The subclasses turn that mean into an alpha, a position or a scale
 * between two ends. Updates with the pen off are ignored, so the last look shown during painting
 * remains.
 */
#include "gameplay/paint/paint_followers.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/paint/change_counter.h"
#include "framework/util/elements/renderer_extension.h"

namespace Qelta::Template::Organization {

void PaintFollower::Describe(Type<PaintFollower>& type) {
    type.Field("_changeCounters", &PaintFollower::_changeCounters);
    type.Field("_paintControl", &PaintFollower::_paintControl);
}

void PaintFollower::OnCreate() {
    // A PaintControl named in content wins; the search is only for when there is none.
    if (!_paintControl) _paintControl = FindInWorld<PaintControl>(Inactive::Include);
}

void PaintFollower::OnEnable() {
    // Also protects the division in OnCounterUpdated: with an empty list nothing is subscribed, so
    // the size there is not zero.
    if (_changeCounters.empty()) return;
    for (const Ref<ChangeCounter>& counter : _changeCounters) {
        if (counter) counter->OnUpdated.WhileEnabled(*this, &PaintFollower::OnCounterUpdated);
    }
    ShowStart();
}

void PaintFollower::OnCounterUpdated() {
    if (!_paintControl || !_paintControl->IsPaintEnable()) return;
    float sum = 0;
    // Reads all the counters, not just the one that changed. An empty entry adds 0 but still
    // counts in the size: ratios of 1 and 0.5 beside an empty entry give 0.5.
    for (const Ref<ChangeCounter>& counter : _changeCounters) sum += counter ? counter->Ratio() : 0;
    Show(sum / static_cast<float>(_changeCounters.size()));
}

void ItemUpdateAlphaWithBrush::Describe(Type<ItemUpdateAlphaWithBrush>& type) {
    type.Base<PaintFollower>();
    type.Field("_targetSpriteRenderer", &ItemUpdateAlphaWithBrush::_targetSpriteRenderer).Required();
    type.Field("_alphaFrom", &ItemUpdateAlphaWithBrush::_alphaFrom);
    type.Field("_alphaThreshold", &ItemUpdateAlphaWithBrush::_alphaThreshold);
}

void ItemUpdateAlphaWithBrush::ShowStart() {
    if (_targetSpriteRenderer) SetAlpha(*_targetSpriteRenderer, _alphaFrom);
}

// Going from 0.2 to 0.8, a mean of 0.25 gives an alpha of 0.35. `_alphaFrom` may be the larger of
// the two, and the sprite then fades out.
void ItemUpdateAlphaWithBrush::Show(float meanRatio) {
    const float ratio = std::clamp(meanRatio, 0.f, 1.f);
    if (_targetSpriteRenderer)
        SetAlpha(*_targetSpriteRenderer, _alphaFrom + (_alphaThreshold - _alphaFrom) * ratio);
}

void ItemUpdatePositionWithBrush::Describe(Type<ItemUpdatePositionWithBrush>& type) {
    type.Base<PaintFollower>();
    type.Field("_targetTransform", &ItemUpdatePositionWithBrush::_targetTransform).Required();
    type.Field("_fromPosition", &ItemUpdatePositionWithBrush::_fromPosition);
    type.Field("_targetPosition", &ItemUpdatePositionWithBrush::_targetPosition);
    type.Field("_paintMode", &ItemUpdatePositionWithBrush::_paintMode);
}

void ItemUpdatePositionWithBrush::ShowStart() {
    if (_targetTransform) _targetTransform->SetLocalPosition(_fromPosition);
}

void ItemUpdatePositionWithBrush::Show(float meanRatio) {
    float t = 0;
    if (_paintMode == PaintControl::PaintMode::Erase) {
        t = meanRatio;
    } else if (_paintMode == PaintControl::PaintMode::ReplaceOriginal) {
        // Painting back lowers the ratio from 1 towards 0, so it is turned round to let the move
        // still run from `_fromPosition` to `_targetPosition`. Between x = 0 and x = 4, a mean of
        // 0.25 gives 3 here and 1 when erasing.
        t = 1 - meanRatio;
    } else {
        Log::Error("{}: moves nothing in the paint mode {}", Path(), static_cast<int>(_paintMode));
        return;
    }
    t = std::clamp(t, 0.f, 1.f);
    if (_targetTransform)
        _targetTransform->SetLocalPosition(_fromPosition + (_targetPosition - _fromPosition) * t);
}

void ItemUpdateScaleWithBrush::Describe(Type<ItemUpdateScaleWithBrush>& type) {
    type.Base<PaintFollower>();
    type.Field("_itemScaleTransform", &ItemUpdateScaleWithBrush::_itemScaleTransform).Required();
    type.Field("_scaleFrom", &ItemUpdateScaleWithBrush::_scaleFrom);
    type.Field("_isAscending", &ItemUpdateScaleWithBrush::_isAscending);
}

// From a scale of 0.5, a mean of 0.4 gives 0.7 when ascending and 0.8 when descending. There is no
// ShowStart here, so the thing keeps its own scale until the first update with the pen on.
void ItemUpdateScaleWithBrush::Show(float meanRatio) {
    const float t = _isAscending ? meanRatio : 1 - meanRatio;
    if (_itemScaleTransform) _itemScaleTransform->SetLocalScale(_scaleFrom + (1 - _scaleFrom) * t);
}

}  // namespace Qelta::Template::Organization
