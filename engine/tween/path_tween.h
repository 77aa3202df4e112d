#pragma once

#include <vector>

#include "engine/tween/tween_state.h"

namespace Engine {

/// Takes a position from where it is along a Catmull-Rom curve, at an even pace.
class PathTween final : public TweenState {
public:
    PathTween(Handle target, TweenChannel position, std::vector<Vec3> points, float seconds);

private:
    void Begin() override;
    void Show(double progress, int64_t laps) override;

    /// `place` runs from 0 at the first point to 1 at the second, and so on.
    Vec3 PointAt(float place) const;

    TweenChannel _position;
    std::vector<Vec3> _points;
    std::vector<float> _distances;  // along the curve, at even steps of the place
};

}  // namespace Engine
