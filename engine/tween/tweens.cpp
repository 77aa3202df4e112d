/*
 * Turns each call into a channel, a getter and a setter bound to one property of its target, and
 * hands it to the tween runner with the end value and the duration. Places, angles, scale and
 * rectangles share one template that writes just the chosen axes, so two tweens can drive one
 * object along different axes at once. Straight tweens start in Drive and curves in Follow. Ending
 * many at once goes the other way: the runner's tweens are walked, and those that match a target
 * or an id get the action.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/rect_transform.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"
#include "engine/world/world.h"

namespace Engine::Tweens {
namespace {

/// The axes that a tween writes; the others are free for another tween.
constexpr glm::bvec3 X{true, false, false};
constexpr glm::bvec3 Y{false, true, false};
constexpr glm::bvec3 Z{false, false, true};
constexpr glm::bvec3 XY{true, true, false};
// A single argument sets all three components.
constexpr glm::bvec3 XYZ{true};

// The getter and the setter are template arguments rather than captures, so that each call is small enough
// for `std::function` to hold without allocating: tweens start in many frames of play.
template <class T, class V, V (T::*Get)() const, void (T::*Set)(V)>
TweenChannel Axes(T& target, glm::bvec3 axes) {
    // The setter reads the property again on every call and lets the mask pick, axis by axis,
    // between that and the new value. With X, a present (1, 2, 3) and a new value of 9 on all axes
    // give (9, 2, 3), so whatever else wrote y and z in the meantime survives. For a Vec2 property
    // the mask is cut to its first two axes.
    return {[&target] { return TweenValue((target.*Get)()); },
            [&target, axes](TweenValue value) {
                (target.*Set)(glm::mix((target.*Get)(), value.As<V>(), glm::vec<V::length(), bool>(axes)));
            }};
}

TweenChannel WorldPlace(Object& object, glm::bvec3 axes) {
    return Axes<Object, Vec3, &Object::Position, &Object::SetPosition>(object, axes);
}

TweenChannel LocalPlace(Object& object, glm::bvec3 axes) {
    return Axes<Object, Vec3, &Object::LocalPosition, &Object::SetLocalPosition>(object, axes);
}

TweenChannel AnchoredPlace(RectTransform& rect, glm::bvec3 axes) {
    return Axes<RectTransform, Vec2, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
        rect, axes);
}

TweenChannel WorldAngles(Object& object, glm::bvec3 axes) {
    return Axes<Object, Vec3, &Object::EulerAngles, &Object::SetEulerAngles>(object, axes);
}

TweenChannel LocalAngles(Object& object, glm::bvec3 axes) {
    TweenChannel channel =
        Axes<Object, Vec3, &Object::LocalEulerAngles, &Object::SetLocalEulerAngles>(object, axes);
    // Replaces the getter alone, so that z starts from LocalAngle() while x and y still come from
    // the Euler angles. The setter keeps reading LocalEulerAngles() for the axes that it leaves
    // alone.
    channel.get = [&object] { return Vec3(Vec2(object.LocalEulerAngles()), object.LocalAngle()); };
    return channel;
}

Tween Turn(Object& object, TweenChannel angles, TweenValue to, float seconds, RotateMode mode) {
    // From 350 to 10, Shortest turns 20 forward, Beyond360 turns 340 back, and Add ends at 360.
    // The flag is read when the tween begins, so it has to be in the channel before Drive takes
    // it.
    angles.turnsShortestWay = mode == RotateMode::Shortest;
    const Tween tween = Drive(object, std::move(angles), to, seconds);
    return mode == RotateMode::Add ? tween.Relative() : tween;
}

// The points are taken by value and moved on, so the tween doesn't depend on the caller's vector.
Tween Follow(Object& object, TweenChannel place, std::vector<Vec3> points, float seconds) {
    return Tween(Service<TweenRunner>().Start<PathTween>(object.GetHandle(), std::move(place),
                                                         std::move(points), seconds));
}

void ForTarget(const Tracked& target, void (TweenState::*action)()) {
    Service<TweenRunner>().ForEach([&](TweenState& tween) {
        // Compares handles. Tweens of a rectangle are found through its object, because they are
        // started with rect.Self() as their target.
        if (tween.Target() == target.GetHandle()) (tween.*action)();
    });
}

void ForTagged(std::string_view id, void (TweenState::*action)()) {
    // An empty id ends nothing; without this it would match every tween whose own id is empty.
    if (id.empty()) return;
    Service<TweenRunner>().ForEach([&](TweenState& tween) {
        if (tween.settings.id == id) (tween.*action)();
    });
}

}  // namespace

Tween Drive(const Tracked& target, TweenChannel channel, TweenValue to, float seconds) {
    return Tween(
        Service<TweenRunner>().Start<ValueTween>(target.GetHandle(), std::move(channel), to, seconds));
}

Tween Move(Object& object, Vec3 to, float seconds) {
    return Drive(object, WorldPlace(object, XYZ), to, seconds);
}

// The end becomes (x, y, 0, 0), and the XY mask keeps that 0 from reaching the depth.
Tween Move(Object& object, Vec2 to, float seconds) {
    return Drive(object, WorldPlace(object, XY), to, seconds);
}

Tween MoveX(Object& object, float to, float seconds) {
    return Drive(object, WorldPlace(object, X), to, seconds);
}

Tween MoveY(Object& object, float to, float seconds) {
    return Drive(object, WorldPlace(object, Y), to, seconds);
}

Tween LocalMove(Object& object, Vec3 to, float seconds) {
    return Drive(object, LocalPlace(object, XYZ), to, seconds);
}

Tween LocalMove(Object& object, Vec2 to, float seconds) {
    return Drive(object, LocalPlace(object, XY), to, seconds);
}

Tween LocalMoveX(Object& object, float to, float seconds) {
    return Drive(object, LocalPlace(object, X), to, seconds);
}

Tween LocalMoveY(Object& object, float to, float seconds) {
    return Drive(object, LocalPlace(object, Y), to, seconds);
}

// Writes all three axes, so a Move on the same object at the same time would contend with it, and
// the later write in a frame would stand.
Tween Path(Object& object, std::vector<Vec3> points, float seconds) {
    return Follow(object, WorldPlace(object, XYZ), std::move(points), seconds);
}

Tween LocalPath(Object& object, std::vector<Vec3> points, float seconds) {
    return Follow(object, LocalPlace(object, XYZ), std::move(points), seconds);
}

Tween Rotate(Object& object, Vec3 to, float seconds, RotateMode mode) {
    return Turn(object, WorldAngles(object, XYZ), to, seconds, mode);
}

// The number stands for all three angles, and the shortest way is worked out for all three, but
// the mask lets only z through.
Tween Rotate(Object& object, float to, float seconds, RotateMode mode) {
    return Turn(object, WorldAngles(object, Z), to, seconds, mode);
}

Tween LocalRotate(Object& object, Vec3 to, float seconds, RotateMode mode) {
    return Turn(object, LocalAngles(object, XYZ), to, seconds, mode);
}

Tween LocalRotate(Object& object, float to, float seconds, RotateMode mode) {
    return Turn(object, LocalAngles(object, Z), to, seconds, mode);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return Drive(object, Axes<Object, Vec3, &Object::LocalScale, &Object::SetLocalScale>(object, XYZ), to,
                 seconds);
}

// Scales the depth as well: 2 becomes (2, 2, 2).
Tween Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
    return Drive(rect.Self(), AnchoredPlace(rect, XY), to, seconds);
}

Tween AnchoredMoveX(RectTransform& rect, float to, float seconds) {
    return Drive(rect.Self(), AnchoredPlace(rect, X), to, seconds);
}

Tween AnchoredMoveY(RectTransform& rect, float to, float seconds) {
    return Drive(rect.Self(), AnchoredPlace(rect, Y), to, seconds);
}

Tween Resize(RectTransform& rect, Vec2 to, float seconds) {
    return Drive(rect.Self(),
                 Axes<RectTransform, Vec2, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(rect, XY),
                 to, seconds);
}

void Kill(const Tracked& target) {
    ForTarget(target, &TweenState::End);
}

void Complete(const Tracked& target) {
    ForTarget(target, &TweenState::Complete);
}

// Goes by the id alone, so one call can end tweens of many different targets.
void KillTagged(std::string_view id) {
    ForTagged(id, &TweenState::End);
}

void CompleteTagged(std::string_view id) {
    ForTagged(id, &TweenState::Complete);
}

}  // namespace Engine::Tweens
