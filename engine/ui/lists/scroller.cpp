/*
 * Links touches and frames to the scroll motion, while derived classes supply the range and place
 * the content. A possible drag holds the motion, drags pull it, and each late update steps it and
 * shows the result.
 */
#include "engine/ui/lists/scroller.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace Engine {

void Scroller::Describe(Type<Scroller>& type) {
    type.Field("axis", &Scroller::_axis);
    type.Requires<ClipRect>();
    type.Requires<Graphic>();
}

float Scroller::Fraction() const {
    const float length = Range().length;
    // The position can lie beyond the ends while stretched, hence the clamp.
    return length > 0 ? std::clamp(Position() / length, 0.f, 1.f) : 0;
}

void Scroller::JumpTo(float position) {
    _motion.JumpTo(position, Range());
    if (IsActiveAndEnabled()) ShowContent();
}

void Scroller::OnDragPossible(const PointerEvent&) {
    if (!CanvasGroup::AllowsInteraction(Self())) return;
    // A touch that catches a rushing list wasn't aimed at the cell that happened to be passing.
    if (_motion.IsRushing()) Service<EventSystem>().CancelClick();
    // Clears the speed, so it must follow the test for rushing. Unless the motion is held,
    // `OnDrag` moves nothing.
    _motion.Hold(Range());
}

void Scroller::OnDrag(const PointerEvent& event) {
    const Vec2 moved = Self().LocalToWorld().Inverse().Direction(event.delta);
    // A finger that moves left or up raises the position.
    _motion.Pull(Along(_axis, {-moved.x, moved.y}), Range());
}

float Scroller::ViewLength() const {
    return Along(_axis, Self().GetRect().Size());
}

void Scroller::OnLateUpdate() {
    // Released before the step, so that it starts to coast in the same frame.
    if (Input().Fingers().empty()) _motion.Release();
    _motion.Step(Time().RealDelta(), Range());
    ShowContent();
}

}  // namespace Engine
