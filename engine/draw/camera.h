#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

/// Looks at the world along z, upright and without perspective; scenes put it at z = -10. Depth hides
/// nothing. Screen points are logical pixels, viewport points run from 0 to 1, and the z of either is the
/// distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The camera that the screen shows: the last one enabled that isn't "offscreen". Null if there is none.
    static Camera* Main();

    /// Half the height of the view in world units. Until it is set it follows the logical screen, so that
    /// a unit is 100 logical pixels.
    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }

    /// The part of the world that is on the screen.
    Rect View() const;
    /// The part that a picture of this shape holds: as high as on the screen.
    Rect View(Vec2 pictureSize) const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0)); }
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    /// The layers of the objects that it draws.
    LayerMask CullingMask() const { return _cullingMask; }
    Color Background() const { return _background; }

    static constexpr Color Paper{1, 246 / 255.f, 229 / 255.f};

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> _orthographicSize;
    LayerMask _cullingMask = LayerMask::All();
    Color _background = Paper;
    bool _isOffscreen = false;  // only for `CaptureCamera`
};

}  // namespace Engine
