/*
 * Changes a rectangle's height once by the strip between the safe area's top anchor and the top of
 * the canvas. Creation records the designed size, which the start step adds the strip to or takes
 * it from.
 */
#include "framework/ui/widgets/anchor_height_with_safe_area.h"

#include "engine/ui/canvas.h"

namespace Qelta::Game {

void AnchorHeightWithSafeArea::Describe(Type<AnchorHeightWithSafeArea>& type) {
    type.Field("_canvas", &AnchorHeightWithSafeArea::_canvas);
    type.Field("safeAreaRectTransform", &AnchorHeightWithSafeArea::safeAreaRectTransform).Required();
    type.Field("_isIncludeSafeArea", &AnchorHeightWithSafeArea::_isIncludeSafeArea);
    type.Requires<RectTransform>();
}

void AnchorHeightWithSafeArea::OnCreate() {
    if (const auto* nearest = Self().FindInParents<Canvas>(); nearest && !_canvas) {
        _canvas = nearest->Root().Sibling<Canvas>();
    }
    _sizeDelta = Self().GetRect().SizeDelta();
}

void AnchorHeightWithSafeArea::OnStart() {
    // The anchor counts as a fraction of the canvas height: 0.95 on a canvas 2000 high gives a
    // strip of 100.
    const float strip = (1 - safeAreaRectTransform->GetAnchors().max.y) * _canvas->GetRect().Size().y;
    RectTransform& rect = Self().GetRect();
    rect.SetSizeDelta({rect.SizeDelta().x, _sizeDelta.y + (_isIncludeSafeArea ? strip : -strip)});
}

}  // namespace Qelta::Game
