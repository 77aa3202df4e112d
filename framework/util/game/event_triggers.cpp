/*
 * Subscribes at creation to the colliders found then, and raises their enter and exit events again
 * as its own; a collider added later isn't heard.
 */
#include "framework/util/game/event_triggers.h"

#include "engine/physics/collider.h"

namespace Qelta::Game {

void EventTriggerCollide2D::Describe(Type<EventTriggerCollide2D>& type) {
    type.Requires<Collider>();
}

void EventTriggerCollide2D::OnCreate() {
    for (Collider* collider : Self().FindAll<Collider>()) {
        collider->OnEnter.Add(*this, [this](Collider& other) { OnEnter.Raise(other); });
        collider->OnExit.Add(*this, [this](Collider& other) { OnExit.Raise(other); });
    }
}

}  // namespace Qelta::Game
