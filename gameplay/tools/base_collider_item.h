#pragma once

#include <vector>

#include "gameplay/items/item_status.h"
#include "gameplay/tools/drag_tool.h"

namespace Engine {
class Collider;
}

namespace Qelta::Template::Organization {

/// Completes when its focus point has been within the bounds of each of some colliders, one a frame.
class BaseColliderItem : public DragTool, public IItemStatus {
public:
    static void Describe(Type<BaseColliderItem>& type);

    /// Those that are still to be visited.
    const std::vector<Ref<Collider>>& Target() const { return _target; }

    virtual void OnCollider(Collider& collider) { OnCollision.Raise(collider); }
    /// Announces a completion, and leaves the flag as it is.
    void OnComplete();
    void Complete() { MarkCompleted(); }
    /// Clears the flag. What was visited stays visited.
    virtual void Reset() { SetIsCompleted(false); }

    Event<Collider&> OnCollision;

private:
    void WhileDragged() override;

    std::vector<Ref<Collider>> _target;
};

}  // namespace Qelta::Template::Organization
