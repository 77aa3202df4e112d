/*
 * Tracks a touch as two flags, held and under the finger, and draws a squash from them. The
 * pointer handlers and `OnDisable` change the flags through `SetTouch`, which notes when a pressed
 * look ends. `Squash` turns that time into a rebound, and `Affect` applies it to the picture.
 */
#include "engine/ui/selectable.h"

#include "engine/content/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/world/clock.h"

namespace Engine {
namespace {

constexpr float ReboundSeconds = 0.22f;

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::_isInteractable);
    type.Field("pressedScale", &Selectable::_pressedScale);
    type.Field("greysOut", &Selectable::_greysOut);
    type.Operation("SetInteractable", &Selectable::SetInteractable);
    type.Requires<RectTransform>();
}

bool Selectable::AcceptsInput() const {
    return IsActiveAndEnabled() && _isInteractable && CanvasGroup::AllowsInteraction(Self());
}

Selectable::State Selectable::CurrentState() const {
    if (!AcceptsInput()) return State::Disabled;
    if (!_isUnderFinger) return State::Normal;
    return _isHeld ? State::Pressed : State::Highlighted;
}

void Selectable::Affect(CanvasState& state) const {
    state.isGrey |= _greysOut && !_isInteractable;
    const float squash = Squash();
    if (squash == 0) return;
    const float scale = glm::mix(1.f, _pressedScale, squash);
    const Vec2 center = GetRect().WorldRect().Center();
    // The offset keeps the centre in place: `center * scale + center * (1 - scale)` is `center`.
    state.warp = state.warp * Affine{{scale, 0}, {0, scale}, center * (1 - scale)};
}

/// 1 while pressed; then it swings back to 0, a little past it at first.
float Selectable::Squash() const {
    if (_isHeld && _isUnderFinger) return 1;
    const auto t = static_cast<float>(Time().RealNow() - _releasedAt) / ReboundSeconds;
    if (_releasedAt < 0 || t >= 1) return 0;
    // At t = 1/3 the angle is 90 degrees and the squash 0; at t = 2/3 it is about -0.33, which
    // shows a pressed scale of 0.93 as 1.023.
    return (1 - t) * std::cos(t * Radians(270));
}

void Selectable::OnPointerDown(const PointerEvent&) {
    SetTouch(AcceptsInput(), _isUnderFinger);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    SetTouch(false, _isUnderFinger);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    SetTouch(_isHeld, true);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    SetTouch(_isHeld, false);
}

void Selectable::OnDisable() {
    SetTouch(false, false);
    // `SetTouch` may just have started a rebound; this cancels it.
    _releasedAt = -1;
}

void Selectable::SetTouch(bool isHeld, bool isUnderFinger) {
    // This needs the old flags, so it comes before they are overwritten.
    if (_isHeld && _isUnderFinger) _releasedAt = Time().RealNow();
    _isHeld = isHeld;
    _isUnderFinger = isUnderFinger;
}

}  // namespace Engine
