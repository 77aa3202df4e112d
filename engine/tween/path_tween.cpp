/*
 * Moves a position along a smooth curve at an even pace. Begin completes the points and measures
 * the curve into a table of running lengths; Show finds a distance in that table, turns it into a
 * place, and has PointAt compute the position.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine {
namespace {

/// The straight pieces by which the curve between two points is measured.
constexpr int Resolution = 10;

}  // namespace

PathTween::PathTween(Handle target, TweenChannel position, std::vector<Vec3> points, float seconds)
    : TweenState(target, seconds), _position(std::move(position)), _points(std::move(points)) {}

void PathTween::Begin() {
    // A first point that is the start, give or take rounding, would put a kink into the curve.
    constexpr float Near = 1e-3f;
    const auto start = _position.get().As<Vec3>();
    if (_points.empty() || glm::distance(start, _points.front()) > Near)
        _points.insert(_points.begin(), start);
    // PointAt needs two points, so a lone one is doubled into a piece of no length.
    if (_points.size() == 1) _points.push_back(_points.front());

    _distances = {0};
    Vec3 previous = _points.front();
    for (size_t step = 1; step <= (_points.size() - 1) * Resolution; ++step) {
        const Vec3 point = PointAt(static_cast<float>(step) / Resolution);
        _distances.push_back(_distances.back() + glm::distance(std::exchange(previous, point), point));
    }
}

void PathTween::Show(double progress, int64_t /*laps*/) {
    const float distance = static_cast<float>(std::max(progress, 0.0)) * _distances.back();
    const auto next = std::ranges::upper_bound(_distances, distance);
    // No entry is greater at the end, beyond it, or on a curve of no length. Otherwise next[0]
    // exceeds next[-1], so the division below never meets a zero.
    if (next == _distances.end()) return _position.set(_points.back());

    const auto step = static_cast<float>(next - _distances.begin() - 1);
    // With lengths 0, 2, 6 and a distance of 3, step is 1 and the fraction 1/4, which gives place
    // 0.125.
    _position.set(PointAt((step + (distance - next[-1]) / (next[0] - next[-1])) / Resolution));
}

Vec3 PathTween::PointAt(float place) const {
    const size_t last = _points.size() - 1;
    // The last point's place equals `last`; the cap keeps it in the final piece, at its far end.
    const size_t i = std::min(static_cast<size_t>(place), last - 1);
    const Vec3 from = _points[i];
    const Vec3 to = _points[i + 1];
    const Vec3 before = i > 0 ? _points[i - 1] : 2.f * from - to;
    const Vec3 after = i + 1 < last ? _points[i + 2] : 2.f * to - from;
    return glm::catmullRom(before, from, to, after, place - static_cast<float>(i));
}

}  // namespace Engine
