#pragma once

#include "framework/prelude.h"

namespace Engine {
class Collider;
}

namespace Qelta::Game {

/// Passes on the trigger contacts of its object's colliders, each with the other collider.
class EventTriggerCollide2D final : public Component {
public:
    static void Describe(Type<EventTriggerCollide2D>& type);

    Event<Collider&> OnEnter;
    Event<Collider&> OnExit;

private:
    void OnCreate() override;
};

class EventTriggerWhenEnable final : public Component {
public:
    Event<> OnEnableEvent;
    Event<> OnDisableEvent;

private:
    void OnEnable() override { OnEnableEvent.Raise(); }
    void OnDisable() override { OnDisableEvent.Raise(); }
};

}  // namespace Qelta::Game
