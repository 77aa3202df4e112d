#pragma once

#include "engine/audio/playback.h"
#include "engine/content/action_list.h"
#include "gameplay/input/item_roles.h"

namespace Engine {
class Collider;
}

namespace Qelta::Game {
class EventTriggerCollide2D;
}

namespace Qelta::Template::Organization {

/// Hears when an item's contact point, or else the item itself, enters and leaves other colliders.
class ContactReaction : public Component {
protected:
    /// Called from `OnCreate` or `OnStart`. Without a point it listens to the colliders of its object.
    void ListenForContacts(Game::EventTriggerCollide2D* hitPoint, bool withExits);

    virtual void Enter(Collider& /*other*/) {}
    virtual void Exit(Collider& /*other*/) {}

    /// Whether `other` is the area's object.
    static bool IsArea(const Collider& other, const Ref<Collider>& area);
};

/// A sound that loops while the contact point lies in an area, once a step has switched it on.
class ItemPlaySfxWhenEnterCollide final : public ContactReaction, public IItemEnableByStep {
public:
    static void Describe(Type<ItemPlaySfxWhenEnterCollide>& type);

    void SetEnable(bool value) override { _canPlaySfx = value; }

private:
    void OnCreate() override;
    void OnDestroy() override { _sfxSource.Stop(); }
    void Enter(Collider& other) override;
    void Exit(Collider& other) override;

    bool _canPlaySfx = false;
    Ref<Game::EventTriggerCollide2D> _hitPoint;
    Ref<Collider> _areaCollide;
    Asset<SoundSO> _sfx;
    Playback _sfxSource;
};

/// A haptic that loops while the contact point lies in an area, once a step has switched it on.
class ItemPlayVibrationWhenEnterCollide final : public ContactReaction, public IItemEnableByStep {
public:
    static void Describe(Type<ItemPlayVibrationWhenEnterCollide>& type);

    void SetEnable(bool value) override { _canPlayVibration = value; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Enter(Collider& other) override;
    void Exit(Collider& other) override;

    bool _canPlayVibration = false;
    Ref<Game::EventTriggerCollide2D> _hitPoint;
    Ref<Collider> _areaCollide;
    bool _isPlaying = false;
};

/// Reports a wrong contact: the contact point entering a forbidden area, once in each drag.
class ItemCheckFailWhenCollide final : public ContactReaction {
public:
    static void Describe(Type<ItemCheckFailWhenCollide>& type);

    void SetEnableToCheckCollide(bool isChecking) { _isCheckCollide = isChecking; }
    /// What the item must not touch.
    const Collider* AreaCollideToCheckFail() const { return _areaCollideToCheckFail.Get(); }

    Event<> OnCollideArea;

private:
    void OnStart() override;
    void Enter(Collider& other) override;

    ActionList _onCollideArea;  // what content binds to the event, called after its listeners
    Ref<Collider> _areaCollideToCheckFail;
    Ref<Game::EventTriggerCollide2D> _hitPointToCheckFail;
    bool _isCheckCollide = false;
    int _countCollideOnOneDrag = 0;
};

}  // namespace Qelta::Template::Organization
