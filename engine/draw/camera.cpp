/*
 * Converts points between world and screen by way of fractions of the view, which is worked out
 * afresh on each call from the object's position and the orthographic size. Enabling and disabling
 * keep the list from which the screen's camera is picked.
 */
#include "engine/draw/camera.h"

#include "engine/content/type.h"
#include "engine/world/screen.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

struct ScreenCameras {
    std::vector<Camera*> enabled;  // oldest first
};

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::_orthographicSize);
    type.Field("cullingMask", &Camera::_cullingMask);
    type.Field("background", &Camera::_background);
    type.Field("offscreen", &Camera::_isOffscreen);
    type.Operation("SetOrthographicSize", &Camera::SetOrthographicSize);
    // Tests the getter, so an unset size is judged by its fallback.
    type.Rule("orthographicSize", "must be above zero",
              [](const Camera& camera) { return camera.OrthographicSize() > 0; });
}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Service<ScreenCameras>().enabled;
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::OrthographicSize() const {
    return _orthographicSize.value_or(Screen().Size().y / 2 / PixelsPerUnit);
}

Rect Camera::View() const {
    return View(Screen().Size());
}

Rect Camera::View(Vec2 pictureSize) const {
    // The factor is world units per pixel: with a size of 5, a 200 by 100 picture gives 0.1, so a
    // view of 20 by 10.
    return Rect::Around(Self().Position(), pictureSize * (2 * OrthographicSize() / pictureSize.y));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    // The 1 leaves z a distance in world units.
    return WorldToViewportPoint(world) * Vec3(Screen().Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen().Size(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Rect view = View();
    return {(Vec2(world) - view.min) / view.Size(), world.z - Self().Position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return {View().At(viewport), viewport.z + Self().Position().z};
}

void Camera::OnEnable() {
    if (!_isOffscreen) Service<ScreenCameras>().enabled.push_back(this);
}

void Camera::OnDisable() {
    // Does nothing for an offscreen camera, which was never listed; removing the newest makes the
    // one enabled before it `Main` again.
    std::erase(Service<ScreenCameras>().enabled, this);
}

}  // namespace Engine
