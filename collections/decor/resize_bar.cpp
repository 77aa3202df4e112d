/*
 * Passes a slider's movement on as onResize; SetScale clamps its input first, so 0.2 puts the knob
 * at 0.4.
 */
#include "collections/decor/resize_bar.h"

#include "engine/ui/slider.h"

namespace Qelta::Game {

void ResizeBar::Describe(Type<ResizeBar>& type) {
    type.Field("_bar", &ResizeBar::_bar).Required();
}

void ResizeBar::OnCreate() {
    _bar->SetRange(min, max);
    _bar->OnValueChanged.Add(*this, [this](float scale) { onResize.Raise(scale); });
}

void ResizeBar::SetScale(float scale) {
    _bar->SetValueWithoutNotify(glm::clamp(scale, min, max));
}

}  // namespace Qelta::Game
