#pragma once

#include "framework/prelude.h"

namespace Engine {
class Collider;
class PolygonCollider;
}  // namespace Engine

/// World points that stand for a collider.
namespace Qelta::Game::Collider2DFixedPoint {

/// The shape's centre; where a concave polygon leaves that out, another point inside.
Vec2 InsidePoint(const Collider& collider);
/// Of the first path; if that has no area, the centre of the bounds.
Vec2 Centroid(const PolygonCollider& polygon);

}  // namespace Qelta::Game::Collider2DFixedPoint
