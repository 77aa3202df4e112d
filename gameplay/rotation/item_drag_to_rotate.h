#pragma once

#include "engine/audio/playback.h"
#include "gameplay/rotation/drag_to_rotate_control.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// Turns with the angle that a finger sweeps about its origin. Angles are degrees in the world.
class ItemDragToRotate final : public Component, public IItemDragToRotate {
public:
    static void Describe(Type<ItemDragToRotate>& type);

    /// Clamps into the range, moved by whole turns to where it is nearest the angle.
    static float ClampAngle(float angle, float min, float max);

    bool CanDrag() const override { return _canDrag; }
    void SetCanDrag(bool canDrag) { _canDrag = canDrag; }
    /// The item's degrees for one of the finger's.
    float RotateSpeed() const { return _rotateSpeed; }
    void SetRotateSpeed(float speed) { _rotateSpeed = speed; }
    bool IsDragging() const { return _isDragging; }

    void BeginDrag(const Finger& finger) override;
    void Dragging(const Finger& finger) override;
    void EndDrag(const Finger& finger) override;

    Event<> OnBeginDrag;
    /// With how far it really turned.
    Event<float> OnDragging;
    Event<> OnEndDrag;

private:
    void OnDestroy() override { _draggingAudioSource.Stop(); }

    float _rotateSpeed = 0.5f;
    Asset<SoundSO> _sfxBeginDrag;
    Asset<SoundSO> _sfxDragging;
    bool _limitAngle = false;
    float _minAngle = 0;
    float _maxAngle = 0;
    bool _canDrag = true;

    bool _isDragging = false;
    Vec2 _screenPosition{0};
    Playback _draggingAudioSource;
};

}  // namespace Qelta::Template::Organization
