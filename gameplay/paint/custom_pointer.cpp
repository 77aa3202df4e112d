/*
 * Turns finger events into hits for the paint input. Each accepted update submits a position,
 * either the finger's or the paint point's projected to the screen, and the lift closes the stroke
 * and gives up the finger record.
 */
#include "gameplay/paint/custom_pointer.h"

#include "engine/draw/camera.h"
#include "engine/input/input.h"

namespace Qelta::Template::Organization {

void CustomPointer::SetPaintPoint(Object* point) {
    _paintPoint = point;
    if (HitInput()) HitInput()->BreakStroke(0);
}

void CustomPointer::OnEnable() {
    PaintPointerBase::OnEnable();
    Input().OnFingerUpdate.WhileEnabled(*this, &CustomPointer::OnFingerUpdate);
    Input().OnFingerUp.WhileEnabled(*this, &CustomPointer::OnFingerUp);
}

void CustomPointer::OnFingerUpdate(const Finger& finger) {
    if (!FingerFilter{}.Accepts(finger)) return;
    // Only a press seen here opens painting, so a finger that was already down beforehand paints
    // nothing until it is pressed anew.
    if (finger.wentDownThisFrame) {
        _enablePaint = true;
    } else if (!_enablePaint) {
        return;
    }
    Submit(finger.position);
}

void CustomPointer::Submit(Vec2 fingerPosition) {
    Vec2 position = fingerPosition;
    if (_paintPoint) {
        const Camera* camera = Camera::Main();
        // Without a camera the point can't be projected, and nothing is submitted rather than
        // paint under the finger.
        if (!camera) return;
        position = camera->WorldToScreenPoint(_paintPoint->Position());
    }
    _paintFinger = GetFinger(0, position, 1, true);
    _paintFinger->screenPosition = position;
    if (ScreenHitInput* hitInput = HitInput()) hitInput->HandleFinger(*_paintFinger, true, false);
}

void CustomPointer::OnFingerUp(const Finger& /*finger*/) {
    _enablePaint = false;
    // The closing hit needs the record, so it goes out before the release. The pointer is null if
    // this touch submitted nothing.
    if (ScreenHitInput* hitInput = HitInput(); hitInput && _paintFinger)
        hitInput->HandleFinger(*_paintFinger, false, true);
    ReleaseFinger(0);
    _paintFinger = nullptr;
}

}  // namespace Qelta::Template::Organization
