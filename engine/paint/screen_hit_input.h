#pragma once

#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class PenDecal;

/// One finger that paints, as a pointer hands it over: its place on the screen in logical pixels.
struct PaintFinger {
    int index = 0;
    Vec2 screenPosition{0};
    float pressure = 1;
};

/// Turns fingers on the screen into strokes of its pens, joining each finger's points from one hand-over to
/// the next, so that a fast finger leaves no gaps.
class ScreenHitInput final : public Component {
public:
    static void Describe(Type<ScreenHitInput>& type);

    /// A finger that is down paints from where it was last handed over; one that is up ends its stroke.
    void HandleFinger(const PaintFinger& finger, bool isDown, bool isUp);
    /// The finger's next point begins a new stroke.
    void BreakStroke(int index) { _lastPoints.erase(index); }

private:
    void OnDisable() override { _lastPoints.clear(); }

    std::vector<Ref<PenDecal>> _pens;
    std::map<int, Vec3> _lastPoints;  // in the world, by finger
};

/// The base of what feeds a `ScreenHitInput` with fingers.
class PaintPointerBase : public Component {
public:
    static void Describe(Type<PaintPointerBase>& type);

    /// The finger record of that index, made if `create` and there is none; null otherwise.
    PaintFinger* GetFinger(int index, Vec2 screenPosition, float pressure, bool create);
    void ReleaseFinger(int index);
    ScreenHitInput* HitInput() const { return _hitInput.Get(); }

protected:
    void OnCreate() override;

private:
    Ref<ScreenHitInput> _hitInput;
    std::map<int, PaintFinger> _fingers;  // a map, so that a record stays where it is
};

}  // namespace Engine
