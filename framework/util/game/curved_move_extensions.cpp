/*
 * Builds a path of three points, start, bowed middle and end, and lets a tween follow it in world
 * or in local space.
 */
#include "framework/util/game/curved_move_extensions.h"

#include "engine/tween/tweens.h"

namespace Qelta::Game {
namespace {

std::vector<Vec3> Bow(Vec3 start, Vec2 end, float height) {
    constexpr float ShortestBowedWay = 0.00001f;
    const Vec2 way = end - Vec2(start);
    const float length = glm::length(way);
    // A quarter turn to the left makes (x, y) into (-y, x). From (0, 0) to (4, 0) with height 1,
    // the middle is (2, 1); a negative height bows to the right. A way too short to have a
    // direction gets no bow, which avoids dividing by zero.
    const Vec2 left = length > ShortestBowedWay ? Vec2(-way.y, way.x) / length : Vec2(0);
    return {start, start + Vec3(way / 2.f + left * height, 0), Vec3(end, start.z)};
}

}  // namespace

Tween CurvedMoveExtensions::DoMoveSlerp(Object& object, Vec2 end, float height, float duration, Ease ease) {
    return Tweens::Path(object, Bow(object.Position(), end, height), duration).SetEase(ease);
}

Tween CurvedMoveExtensions::DoLocalMoveSlerp(Object& object, Vec2 end, float height, float duration,
                                             Ease ease) {
    return Tweens::LocalPath(object, Bow(object.LocalPosition(), end, height), duration).SetEase(ease);
}

}  // namespace Qelta::Game
