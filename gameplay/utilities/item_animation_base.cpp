/*
 * Registers the six animation methods as operations under their own names, so that content can
 * call them; a call ends in the one event of the handler that belongs to that method.
 */
#include "gameplay/utilities/item_animation_base.h"

namespace Qelta::Template::Organization {

void ItemAnimationBase::Describe(Type<ItemAnimationBase>& type) {
    type.Operation("StartAnimation", &ItemAnimationBase::StartAnimation);
    type.Operation("EndAnimation", &ItemAnimationBase::EndAnimation);
    type.Operation("TriggerAnimationEvent1", &ItemAnimationBase::TriggerAnimationEvent1);
    type.Operation("TriggerAnimationEvent2", &ItemAnimationBase::TriggerAnimationEvent2);
    type.Operation("TriggerAnimationEvent3", &ItemAnimationBase::TriggerAnimationEvent3);
    type.Operation("TriggerAnimationEvent4", &ItemAnimationBase::TriggerAnimationEvent4);
}

}  // namespace Qelta::Template::Organization
