#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Engine {
class Camera;
}

namespace Qelta::Game::CommonHelper {

/// Whether the object's origin is in front of the camera and strictly within its view.
bool CheckObjectInsideViewport(const Camera* camera, const Object* object);

/// Every component of the world that is a `T`, in tree order.
template <class T>
std::vector<T*> FindObjectsWithInterface(bool inactive = false) {
    return FindAllInWorld<T>(inactive ? Inactive::Include : Inactive::Skip);
}

template <class T>
std::vector<T*> FindInterfacesOfSceneObject(const Object& object) {
    return object.FindAll<T>();
}

}  // namespace Qelta::Game::CommonHelper
