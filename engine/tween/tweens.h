#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

class Object;
class RectTransform;

/// The way to the given angles: the shorter way round; to those very numbers, so that 720 is two turns
/// from 0; or by that much.
BOOST_DEFINE_ENUM_CLASS(RotateMode, Shortest, Beyond360, Add)

/// Starts tweens. Each takes its target, the end value and the duration in seconds.
namespace Tweens {

// Places. A `Vec2` leaves the depth alone.

Tween Move(Object& object, Vec3 to, float seconds);
Tween Move(Object& object, Vec2 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Vec2 to, float seconds);
Tween LocalMoveX(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);

/// From where the object stands along a Catmull-Rom curve through the points. The ease applies to the
/// distance along the curve.
Tween Path(Object& object, std::vector<Vec3> points, float seconds);
Tween LocalPath(Object& object, std::vector<Vec3> points, float seconds);

// Angles and scale. A single angle is the turn about z.

Tween Rotate(Object& object, Vec3 to, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Rotate(Object& object, float to, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Object& object, Vec3 to, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Object& object, float to, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);

// Interface rectangles. The target of these is the rectangle's object.

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds);
Tween AnchoredMoveX(RectTransform& rect, float to, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float to, float seconds);
/// Changes the size delta.
Tween Resize(RectTransform& rect, Vec2 to, float seconds);

// Anything else.

/// What the others are made from.
Tween Drive(const Tracked& target, TweenChannel channel, TweenValue to, float seconds);

/// A value behind a getter and a setter, which are member functions or take the target first.
template <class T, class Getter, class Setter,
          class V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>
Tween Property(T& target, Getter get, Setter set, std::type_identity_t<V> to, float seconds) {
    return Drive(target,
                 {[&target, get] { return TweenValue(std::invoke(get, target)); },
                  [&target, set](TweenValue value) { std::invoke(set, target, value.As<V>()); }},
                 to, seconds);
}

/// Hands `set` each value on the way: an int (rounded), a float, a vector or a colour.
template <class V, class Setter>
Tween Value(const Tracked& owner, V from, std::type_identity_t<V> to, float seconds, Setter set) {
    return Drive(owner,
                 {[from] { return TweenValue(from); }, [set](TweenValue value) { set(value.As<V>()); }}, to,
                 seconds);
}

/// The colour of a sprite renderer, an image or a text.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return Property(target, &T::GetColor, &T::SetColor, to, seconds);
}

/// The alpha of one of those, or of a fading group.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    if constexpr (requires { target.GetColor(); }) {
        return Property(
            target, [](T& faded) { return faded.GetColor().a; },
            [](T& faded, float alpha) { faded.SetColor(faded.GetColor().WithAlpha(alpha)); }, to, seconds);
    } else {
        return Property(target, &T::Alpha, &T::SetAlpha, to, seconds);
    }
}

/// How much of a filled image shows.
template <class T>
Tween Fill(T& image, float to, float seconds) {
    return Property(image, &T::FillAmount, &T::SetFillAmount, to, seconds);
}

// Ending many at once. An object's tweens are those of its transform, not those of its components.

void Kill(const Tracked& target);
void Complete(const Tracked& target);
void KillTagged(std::string_view id);
void CompleteTagged(std::string_view id);

}  // namespace Tweens
}  // namespace Engine
