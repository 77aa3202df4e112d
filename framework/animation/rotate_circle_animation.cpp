/*
 * Runs one endless tween on the image; starting and stopping share its handle and the angles to go
 * back to.
 */
#include "framework/animation/rotate_circle_animation.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Qelta::Game {

void RotateCircleAnimation::Describe(Type<RotateCircleAnimation>& type) {
    type.Field("_image", &RotateCircleAnimation::_image);
    type.Field("_rotateDuration", &RotateCircleAnimation::_rotateDuration).Positive();
    type.Rule("_image", "is required on an object without an image",
              [](const RotateCircleAnimation& spin) { return spin._image || spin.Self().Find<Image>(); });
    type.Operation("RotateImage", &RotateCircleAnimation::RotateImage);
    type.Operation("StopRotation", &RotateCircleAnimation::StopRotation);
}

void RotateCircleAnimation::RotateImage() {
    // Comes before the angles are read: a spin caught at 90 degrees would otherwise make that its
    // resting angle.
    StopRotation();
    if (!_image) _image = Sibling<Image>();
    _initialRotation = _image->Self().LocalEulerAngles();
    _rotateTween = Tweens::LocalRotate(_image->Self(), 360, _rotateDuration, RotateMode::Add)
                       .SetEase(Ease::Linear)
                       .SetLoops(Tween::Endless);
}

void RotateCircleAnimation::StopRotation() {
    // Without a running tween the stored angles may be out of date or still zero, so the image is
    // left alone.
    if (!_rotateTween.IsActive()) return;
    _rotateTween.Kill();
    if (_image) _image->Self().SetLocalEulerAngles(_initialRotation);
}

}  // namespace Qelta::Game
