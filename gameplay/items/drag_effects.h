#pragma once

#include <vector>

#include "engine/audio/playback.h"
#include "engine/content/action_list.h"
#include "framework/prelude.h"

namespace Engine {
class BoxCollider;
class Collider;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Orbkit {
class Pool;
class SoundSO;
}  // namespace Orbkit

namespace Qelta::Template::Organization {

class ItemDrag;

/// Base of the effects that follow the focus point of a dragged item, inside an optional area.
class DragPathEffect : public Component {
public:
    template <class T>
    static void DescribePath(Type<T>& type) {
        type.Field("_areaCollider", &DragPathEffect::_areaCollider);
        type.Field("_paintPoint", &DragPathEffect::_paintPoint);
        type.template Requires<ItemDrag>();
    }

protected:
    void OnCreate() override;

    Vec3 FocusPoint() const;
    /// Without an area, everywhere.
    bool IsInArea(Vec3 point) const;
    ItemDrag& Drag() const { return *_itemDrag; }

    Ref<Collider> _areaCollider;
    Ref<Object> _paintPoint;
    Vec3 _previousPosition{0};

private:
    Ref<ItemDrag> _itemDrag;
};

/// A sound that loops while the item's focus point moves in its area, and goes on a little after.
class DragToPlaySfxLoop final : public DragPathEffect {
public:
    static void Describe(Type<DragToPlaySfxLoop>& type);

    /// From now on; a loop that plays changes at once.
    void SetSfx(Asset<SoundSO> sfx);
    /// Starts the loop unless it plays.
    void PlaySfx();
    void StopSfx();

private:
    void OnEnable() override;
    void OnDisable() override { StopSfx(); }
    void OnUpdate() override;
    void CountTail();

    Asset<SoundSO> _sfx;
    float _extendDuration = 0.5f;  // seconds of game time after the last movement
    Playback _audioSource;
    float _currentExtendDuration = 0;
};

/// Gives a looped drag sound another sound each time that it is enabled.
class DragToPlaySfxLoopSetter final : public Component {
public:
    static void Describe(Type<DragToPlaySfxLoopSetter>& type);

private:
    void OnEnable() override;

    Ref<DragToPlaySfxLoop> _target;
    Asset<SoundSO> _sfx;
};

/// Leaves pooled effects along the way of the item's focus point in its area.
class DragToSpawnPooledObject final : public DragPathEffect {
public:
    static void Describe(Type<DragToSpawnPooledObject>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Pool> _pool;
    float _moveThreshold = 0.5f;  // world units between two effects
    float _interval = 0.2f;       // least seconds between two; 0 for no limit
    float _cooldown = 0;
};

/// Spins parts of an item while it is dragged.
class DragToRotateObject final : public Component {
public:
    static void Describe(Type<DragToRotateObject>& type);

private:
    void OnUpdate() override;

    float _speed = -360;  // degrees a second, counter-clockwise
    std::vector<Ref<Object>> _targets;
};

/// Shows another sprite from a pick-up until the item is back home.
class DragToDeformAfterBackInitPosition final : public Component {
public:
    static void Describe(Type<DragToDeformAfterBackInitPosition>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    Asset<Sprite> _deformSprite;
    Ref<ItemDrag> _itemDrag;  // its own or its nearest ancestor's
    Asset<Sprite> _oldSprite;
};

/// Fits the item's box collider to the sprite that it shows, at each drop.
class DragToResizeBoxCollider final : public Component {
public:
    static void Describe(Type<DragToResizeBoxCollider>& type);

private:
    void OnEnable() override;
};

/// Calls action lists when the bounds of its collider begin and cease to overlap those of some others.
class DragToDoActionWhenCollider final : public Component {
public:
    static void Describe(Type<DragToDoActionWhenCollider>& type);

private:
    void OnUpdate() override;

    std::vector<Ref<Collider>> _targetColliders;
    ActionList _onColliderEnter;
    ActionList _onColliderExit;
    bool isColliderEnter = false;
};

}  // namespace Qelta::Template::Organization
