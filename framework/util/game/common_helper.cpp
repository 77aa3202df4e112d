/*
 * Tests an object's position, not its extent, against a viewport that runs from 0 to 1 both ways;
 * a null argument counts as outside.
 */
#include "framework/util/game/common_helper.h"

#include "engine/draw/camera.h"

namespace Qelta::Game::CommonHelper {

bool CheckObjectInsideViewport(const Camera* camera, const Object* object) {
    if (!camera || !object) return false;
    const Vec3 point = camera->WorldToViewportPoint(object->Position());
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

}  // namespace Qelta::Game::CommonHelper
