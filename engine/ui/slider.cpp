/*
 * Keeps a value in a range and mirrors it in the anchors of a fill and a handle. Touches and range
 * changes go through `SetValue`, which stores the value by `SetValueWithoutNotify` and then
 * announces it if it differs.
 */
#include "engine/ui/slider.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>();
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("whole", &Slider::_isWhole);
    type.Field("value", &Slider::_value);
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
    type.Field("onValueChanged", &Slider::_onValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
    type.Rule("max", "must be above \"min\"", [](const Slider& slider) { return slider._max > slider._min; });
}

void Slider::SetValue(float value) {
    const float old = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag beyond the end of the track raises nothing
    // more.
    if (_value == old) return;
    _onValueChanged.Invoke(_value);
    OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::fmin(std::fmax(_isWhole ? std::round(value) : value, _min), _max);  // NaN gives the least
    const float x = Fraction();
    if (_fill) _fill->SetAnchors({{0, _fill->GetAnchors().min.y}, {x, _fill->GetAnchors().max.y}});
    if (_handle) _handle->SetAnchors({{x, _handle->GetAnchors().min.y}, {x, _handle->GetAnchors().max.y}});
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

float Slider::Fraction() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!_handle || !AcceptsInput()) return;
    const Object& track = *_handle->Self().Parent();
    const Rect span = track.GetRect().LocalRect();
    const float x = track.ToLocal(Vec3(event.position, 0)).x;
    // On a track from -100 to 100, x = 50 is 0.75 of the way, which is 7.5 in a range of 0 to 10.
    // Beyond the track the fraction leaves 0 to 1, and `SetValue` clamps the result.
    SetValue(glm::mix(_min, _max, (x - span.min.x) / span.Size().x));
}

}  // namespace Engine
