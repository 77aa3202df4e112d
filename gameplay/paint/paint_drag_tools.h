#pragma once

#include "gameplay/paint/item_paintable_controller.h"
#include "gameplay/tools/drag_tool.h"

namespace Engine {
class Collider;
class HitNearby;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Qelta::Template::Organization {

class ItemBrush;

/// A tool that works as it is moved about while dragged, inside its area if it has one. Outside the area it
/// only keeps track of its focus point, so that the way back in is measured from where it left.
class PaintDragTool : public DragTool {
public:
    static void Describe(Type<PaintDragTool>& type);

protected:
    /// Without an `ItemDrag` beside it, it says so once and stops.
    void OnCreate() override;
    void OnEnable() override;

    virtual bool IsWorking() const { return true; }
    virtual void BeganDrag() {}
    /// Inside the area, each frame; `_previousPosition` is still the focus point of the last look.
    virtual void WhileInArea(Vec3 focus) = 0;
    /// Moves the focus point on, and tells whether it has moved at all.
    bool TakeStep(Vec3 focus) { return !SamePoint(std::exchange(_previousPosition, focus), focus); }

    Ref<Collider> _areaCollider;  // none: anywhere
    Vec3 _previousPosition{0};

private:
    void WhileDragged() final;
};

/// Finishes wiping or painting a paintable once it has been rubbed for long enough, over any number of drags.
class DragToCompletePaintAfterDuration final : public PaintDragTool {
public:
    static void Describe(Type<DragToCompletePaintAfterDuration>& type);

private:
    bool IsWorking() const override;
    void WhileInArea(Vec3 focus) override;

    ItemPaintableController::PaintStatus _targetStatus = ItemPaintableController::PaintStatus::Erased;
    float _duration = 3;  // seconds of game time
    Ref<ItemPaintableController> _itemPaintable;
    float _currentDuration = 0;
};

/// Shows another sprite on a part of a brush once the brush has been rubbed for long enough: a cloth that
/// gets dirty. It is only shown while the brush is held.
class DragToDeformAfterDuration final : public PaintDragTool {
public:
    static void Describe(Type<DragToDeformAfterDuration>& type);

    void Init(Asset<Sprite> sprite);

private:
    void OnCreate() override;
    void OnEnable() override;
    bool IsWorking() const override;
    void BeganDrag() override;
    void WhileInArea(Vec3 focus) override;
    void ShowIfDue();

    float _duration = 1;  // seconds of game time
    Asset<Sprite> _sprite;
    Ref<ItemBrush> _itemBrush;
    Ref<SpriteRenderer> _spriteRenderer;
    Asset<Sprite> _oldSprite;
    bool _isHeld = false;  ///< `_oldSprite` is the look from before this drag, which may have been none
    float _currentDuration = 0;
};

/// Gives a deforming part another sprite, and starts its time over, each time it is enabled.
class DragToDeformAfterDurationSetter final : public Component {
public:
    static void Describe(Type<DragToDeformAfterDurationSetter>& type);

private:
    void OnEnable() override;

    Ref<DragToDeformAfterDuration> _item;
    Asset<Sprite> _sprite;
};

/// Stamps once each time the tool has moved far enough: a sponge that leaves foam.
class DragToManuallyHitNearby final : public PaintDragTool {
public:
    static void Describe(Type<DragToManuallyHitNearby>& type);

private:
    void WhileInArea(Vec3 focus) override;

    Ref<HitNearby> _hitNearby;
    float _moveThreshold = 0.5f;  // world units
};

}  // namespace Qelta::Template::Organization
