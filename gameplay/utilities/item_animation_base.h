/*
 * Passes the moments of an item's animation on to its listeners: each method raises the event that
 * is paired with it, at once and without arguments. No state is kept and no order is checked, so a
 * second start, or an end without a start, is raised just as it was called.
 */
#pragma once

#include "gameplay/input/role.h"

namespace Qelta::Template::Organization {

/// Tells the level's steps how far an item's animation has come.
class IAnimationHandler : public virtual Role {
public:
    virtual void StartAnimation() = 0;
    virtual void EndAnimation() = 0;
    virtual void TriggerAnimationEvent1() = 0;
    virtual void TriggerAnimationEvent2() = 0;
    virtual void TriggerAnimationEvent3() = 0;
    virtual void TriggerAnimationEvent4() = 0;

    // Declared end before start, unlike the methods above, so match the pairs by name and not by
    // position.
    Event<> AnimationEnded;
    Event<> AnimationStarted;
    Event<> AnimationEvent1;
    Event<> AnimationEvent2;
    Event<> AnimationEvent3;
    Event<> AnimationEvent4;
};

/// Turns the calls of an animation's action lists into events.
class ItemAnimationBase : public Component, public IAnimationHandler {
public:
    static void Describe(Type<ItemAnimationBase>& type);

    void StartAnimation() override { AnimationStarted.Raise(); }
    void EndAnimation() override { AnimationEnded.Raise(); }
    void TriggerAnimationEvent1() override { AnimationEvent1.Raise(); }
    void TriggerAnimationEvent2() override { AnimationEvent2.Raise(); }
    void TriggerAnimationEvent3() override { AnimationEvent3.Raise(); }
    void TriggerAnimationEvent4() override { AnimationEvent4.Raise(); }
};

}  // namespace Qelta::Template::Organization
