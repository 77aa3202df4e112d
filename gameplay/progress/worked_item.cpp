/*
 * Requires a collider and a sprite renderer beside a worked item, so that they can be fetched as
 * siblings without null checks.
 */
#include "gameplay/progress/worked_item.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace Qelta::Template::Organization {

void WorkedItem::Describe(Type<WorkedItem>& type) {
    type.Requires<Collider>();
    type.Requires<SpriteRenderer>();
}

Collider& WorkedItem::AreaCollider() const {
    return Sibling<Collider>();
}

}  // namespace Qelta::Template::Organization
