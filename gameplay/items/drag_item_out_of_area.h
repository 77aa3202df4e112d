#pragma once

#include "gameplay/items/item_status.h"

namespace Engine {
class Collider;
}

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

class ItemDrag;

/// Clears an item away: let go outside its area, it slides off the screen on the side that it was dragged
/// toward, and is gone. Without an area any release does it.
class DragItemOutOfArea : public Component {
public:
    static void Describe(Type<DragItemOutOfArea>& type);

    /// Once it has slid away; never cleared.
    bool IsRemoved() const { return _isRemoved; }
    /// Null if it has none.
    Collider* AreaCollider() const { return _areaCollider.Get(); }

    /// When it has slid away, each time.
    Event<> OnRemoved;

protected:
    /// An override calls this first.
    void OnCreate() override;

private:
    void OnEnable() override;
    void Remove();

    Ref<Collider> _areaCollider;
    float _removeDistanceX = 10;  // world x to slide to, on the side of the drag
    float _removeDistanceY = 20;
    float _duration = 0.4f;  // seconds of game time
    bool _deactiveWhenRemoved = true;
    Asset<SoundSO> _sfxBeginRemove;

    Ref<ItemDrag> _itemDrag;
    Vec3 _oldPosition{0};
    bool _isRemoved = false;
};

/// Completes when it has been cleared away.
class DragItemOutOfArea_ItemStatus final : public DragItemOutOfArea, public IItemStatus {
private:
    void OnStart() override;
};

/// Completes when the `DragItemOutOfArea` beside it has been cleared away.
class ItemDragOutArea_StatusComplete final : public Component, public IItemStatus {
public:
    static void Describe(Type<ItemDragOutArea_StatusComplete>& type);

private:
    void OnStart() override;
};

}  // namespace Qelta::Template::Organization
