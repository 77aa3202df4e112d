#pragma once

#include "engine/input/finger.h"
#include "framework/util/game/sprite_renderer_comparer.h"
#include "gameplay/input/item_roles.h"

namespace Qelta::Template::Organization {

class SortingOrderManager;

/// The drag input: picks the front-most thing under a finger that goes down, moves it with the finger and
/// drops it where the finger lifts. With nothing to pick it pans the camera, if that may be dragged.
///
/// It moves things while touches are delivered, so the rest of the frame sees them under the finger.
/// What it holds when it is disabled stays held while the finger stays down; if the finger was lifted in the
/// meantime, say on a popup that paused the level, the thing is let go where it is once the control is back.
class DragControl final : public Component {
public:
    static void Describe(Type<DragControl>& type);

    LayerMask Layers() const { return _layers; }

    /// The `T` of the front-most sprite under a screen point. One without a `T` hides those behind it.
    template <class T>
    static T* DoRaycast2D_GetItem(const Camera& camera, Vec2 screenPosition, LayerMask layers) {
        return Game::RaycastHelper::DoRaycast2D<T>(camera, screenPosition, Game::RaycastHelper::Unlimited,
                                                   layers, &Game::SpriteRendererComparer::I());
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Pick(const Finger& finger);
    void TranslateItem();
    void Release(const Finger& finger);
    /// Drops what is held, at that screen point unless it has a drop point of its own.
    void LetGo(Vec2 screenPoint);
    /// Lets go of what a finger that lifted while the control was off left held.
    void LetGoOfForgotten();
    void LetGoWhereItIs();
    float HeldDepth() const;

    LayerMask _layers = LayerMask::All();
    Ref<SortingOrderManager> _sortingOrderManager;
    Ref<IItemDrag> _curItem;
    bool isCameraDragging = false;
    FingerFilter _use;
};

}  // namespace Qelta::Template::Organization
