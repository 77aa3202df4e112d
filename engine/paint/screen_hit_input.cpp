/*
 * Joins the points of each finger into world-space strokes for the pens, and keeps the finger
 * records that pointers hand over. `HandleFinger` remembers a finger's last world point; the next
 * call strokes from there, and lifting the finger or having no active pen forgets it.
 */
#include "engine/paint/screen_hit_input.h"

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/paint/pen_decal.h"

namespace Engine {

void ScreenHitInput::Describe(Type<ScreenHitInput>& type) {
    type.Field("pens", &ScreenHitInput::_pens).Required();
}

void ScreenHitInput::HandleFinger(const PaintFinger& finger, bool isDown, bool isUp) {
    // Up wins over down, so the place where a finger is lifted isn't painted.
    if (isUp || !isDown) {
        BreakStroke(finger.index);
        return;
    }
    const Camera* camera = Camera::Main();
    if (!camera || !IsActiveAndEnabled()) return;
    const Vec3 point = camera->ScreenToWorldPoint(finger.screenPosition);

    bool isPainting = false;
    for (const Ref<PenDecal>& pen : _pens) {
        if (!pen || !pen->IsActiveAndEnabled()) continue;
        const auto last = _lastPoints.find(finger.index);
        // A finger without a last point strokes from the point to itself, which is a single stamp.
        // The last point is replaced after the loop, so that all pens paint the same way.
        pen->Stroke(last != _lastPoints.end() ? last->second : point, point, finger.pressure);
        isPainting = true;
    }
    // Without a pen that paints, the next stroke begins wherever the finger is by then.
    if (isPainting) {
        _lastPoints[finger.index] = point;
    } else {
        BreakStroke(finger.index);
    }
}

void PaintPointerBase::Describe(Type<PaintPointerBase>& type) {
    type.Field("hitInput", &PaintPointerBase::_hitInput);
    type.Rule(
        "hitInput", "is needed where no ScreenHitInput lies beside it", [](const PaintPointerBase& pointer) {
            return pointer._hitInput || pointer.Self().Find<ScreenHitInput>() ||
                   (pointer.Self().Parent() && pointer.Self().Parent()->FindInChildren<ScreenHitInput>());
        });
}

PaintFinger* PaintPointerBase::GetFinger(int index, Vec2 screenPosition, float pressure, bool create) {
    auto found = _fingers.find(index);
    if (found == _fingers.end()) {
        if (!create) return nullptr;
        found = _fingers.emplace(index, PaintFinger{.index = index}).first;
    }
    // Place and pressure are refreshed for old and new records alike. The returned pointer holds
    // until `ReleaseFinger` erases that index.
    found->second.screenPosition = screenPosition;
    found->second.pressure = pressure;
    return &found->second;
}

void PaintPointerBase::ReleaseFinger(int index) {
    _fingers.erase(index);
}

void PaintPointerBase::OnCreate() {
    // An input set in the content wins, then one on the same object, then one found through the
    // parent, inactive ones included.
    if (_hitInput) return;
    _hitInput = Self().Find<ScreenHitInput>();
    if (!_hitInput && Self().Parent())
        _hitInput = Self().Parent()->FindInChildren<ScreenHitInput>(Inactive::Include);
}

}  // namespace Engine
