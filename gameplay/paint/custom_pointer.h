#pragma once

#include "engine/input/finger.h"
#include "engine/paint/screen_hit_input.h"
#include "framework/prelude.h"

namespace Qelta::Template::Organization {

/// Feeds the pen with the finger, from the frame in which it went down until it lifts. While a paint point is
/// set, the paint lands there instead of under the finger: at a brush's tip, say.
class CustomPointer final : public PaintPointerBase {
public:
    static void Describe(Type<CustomPointer>& type) { type.Base<PaintPointerBase>(); }

    Object* PaintPoint() const { return _paintPoint.Get(); }
    /// A change begins a new stroke, so that nothing is painted between the old point and the new.
    void SetPaintPoint(Object* point);

private:
    void OnEnable() override;

    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void Submit(Vec2 fingerPosition);

    bool _enablePaint = false;
    PaintFinger* _paintFinger = nullptr;  // the record of finger 0, while it is down
    Ref<Object> _paintPoint;
};

}  // namespace Qelta::Template::Organization
