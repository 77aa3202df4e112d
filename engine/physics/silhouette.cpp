#include "engine/physics/silhouette.h"

#include <algorithm>
#include <functional>
#include <span>

namespace Engine {
namespace {

using Cell = glm::ivec2;
using Outline = std::vector<Vec2>;

constexpr float Tolerance = 1.5f;  // pixels

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Negative for a clockwise outline.
float Area(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float along = from == to ? 0 : glm::dot(point - from, way) / glm::dot(way, way);
    return glm::distance(point, from + way * glm::clamp(along, 0.f, 1.f));
}

/// Douglas and Peucker's method. Keeps the points that shape the line, but for its last.
void Simplify(std::span<const Vec2> line, Outline& kept) {
    const auto deviation = [&](Vec2 point) { return DistanceToSegment(point, line.front(), line.back()); };
    const auto farthest = std::ranges::max_element(line, {}, deviation);
    if (deviation(*farthest) <= Tolerance) {
        kept.push_back(line.front());
        return;
    }
    Simplify({line.begin(), farthest + 1}, kept);
    Simplify({farthest, line.end()}, kept);
}

/// Walks along the sides of pixels with the solid on the left, from the lower left corner of `start` until it
/// is back there. `passedBelow` is told each pixel whose lower side it takes.
Outline WalkAround(Cell start, FunctionRef<bool(Cell)> isSolid, FunctionRef<void(Cell)> passedBelow) {
    constexpr Cell East(1, 0);
    Outline corners{start};
    Cell corner = start;
    Cell heading = East;
    do {
        if (heading == East) passedBelow(corner);
        corner += heading;
        corners.emplace_back(corner);

        const Cell left(-heading.y, heading.x);
        const auto isSolidAhead = [&](Cell side) { return isSolid(corner + (heading + side - 1) / 2); };
        if (isSolidAhead(-left)) {
            heading = -left;
        } else if (!isSolidAhead(left)) {
            heading = left;
        }
    } while (corner != start || heading != East);
    return corners;
}

}  // namespace

std::vector<Outline> TraceSilhouette(int width, int height, FunctionRef<bool(int, int)> isSolid) {
    const auto isSolidCell = [&](Cell cell) {
        return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height && isSolid(cell.x, cell.y);
    };
    std::vector<bool> isPassed(static_cast<size_t>(width * height));
    const auto passed = [&](Cell cell) { return isPassed[static_cast<size_t>(cell.y * width + cell.x)]; };

    std::vector<Outline> outlines;
    for (Cell cell(0); cell.y < height; ++cell.y) {
        for (cell.x = 0; cell.x < width; ++cell.x) {
            if (!isSolidCell(cell) || isSolidCell(cell - Cell(0, 1)) || passed(cell)) continue;
            const Outline rim = WalkAround(cell, isSolidCell, [&](Cell above) { passed(above) = true; });
            if (Area(rim) > 0) Simplify(rim, outlines.emplace_back());
        }
    }
    std::ranges::sort(outlines, std::greater(), Area);
    return outlines;
}

}  // namespace Engine
