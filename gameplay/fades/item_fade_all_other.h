#pragma once

#include "engine/audio/playback.h"
#include "gameplay/fades/item_fade_other.h"

namespace Engine {
class Collider;
}

namespace Qelta::Template::Organization {

/// Fades all its targets when its item touches the area, or any object of the area's name.
class ItemFadeAllOtherWhenCollide final : public ItemFadeOther {
public:
    static void Describe(Type<ItemFadeAllOtherWhenCollide>& type);

    Collider* AreaCollide() const { return _areaCollide.Get(); }

private:
    void OnCreate() override;

    Ref<Collider> _areaCollide;
};

/// Fades all its targets, but only for as long as its item keeps moving within the area.
class ItemFadeAllOtherWhenCollideNDragContinuos final : public ItemFadeOther {
public:
    static void Describe(Type<ItemFadeAllOtherWhenCollideNDragContinuos>& type);

    Collider* AreaCollider() const { return _areaCollider.Get(); }

private:
    void OnCreate() override;

    void Enter(const Collider& other);
    void Exit(const Collider& other);
    Task<> FadeWhileMoving();

    Ref<Collider> _areaCollider;
    Asset<SoundSO> _sfxWhenCollide;  // looped while the item is within the area
    Playback _audioSfx;
    Job _crCheckDragContinuous;
};

/// Fades all its targets at its item's first drop into a box. If fading isn't allowed then, it never does.
class ItemFadeAllOtherWhenDropIntoBox final : public ItemFadeOther {
public:
    static void Describe(Type<ItemFadeAllOtherWhenDropIntoBox>& type);

private:
    void OnCreate() override;

    ListenerId _firstDrop = ListenerId::None;
};

}  // namespace Qelta::Template::Organization
