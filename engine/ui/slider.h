#pragma once

#include "engine/content/action_list.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A value shown from left to right, by a fill and a handle that each span their parent's rectangle.
/// Without a handle it is a progress bar, which the finger can't move.
class Slider final : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);
    Slider() : Selectable(1) {}

    float Value() const { return _value; }
    /// Kept within the range. Raises `OnValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);
    /// The value's place in the range, from 0 to 1.
    float Fraction() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;

private:
    void OnCreate() override { SetValueWithoutNotify(_value); }

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _isWhole = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    ActionList _onValueChanged;
};

}  // namespace Engine
