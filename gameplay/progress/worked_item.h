#pragma once

#include "gameplay/tools/completable.h"

namespace Engine {
class Collider;
}

namespace Qelta::Template::Organization {

/// An item that changes with the distance that a tool travels over its collider.
class WorkedItem : public Component, public Completable {
public:
    static void Describe(Type<WorkedItem>& type);

    Collider& AreaCollider() const;
    /// World units. They are lost while the item's gate is closed, and once it is completed.
    virtual void AddDistance(float distance) = 0;
};

}  // namespace Qelta::Template::Organization
