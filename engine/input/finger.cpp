/*
 * Measures how fingers turn and move between two updates.
 */
#include "engine/input/finger.h"

namespace Engine {

float Finger::DeltaDegrees(Vec2 center) const {
    // A finger right on the centre has no bearing, so a step that starts or ends there counts as
    // no turn.
    if (position == center || lastPosition == center) return 0;
    const auto bearing = [&](Vec2 point) {
        return Degrees(std::atan2(point.y - center.y, point.x - center.x));
    };
    return DeltaAngle(bearing(lastPosition), bearing(position));
}

Vec2 FingerFilter::Delta(std::span<const Finger> fingers) const {
    Vec2 sum(0);
    float count = 0;
    for (const Finger& finger : fingers) {
        if (!Accepts(finger)) continue;
        sum += finger.Delta();
        ++count;
    }
    return count > 0 ? sum / count : sum;
}

}  // namespace Engine
