#pragma once

#include <vector>

#include "engine/audio/playback.h"
#include "engine/tween/tween.h"
#include "gameplay/input/item_roles.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Qelta::Template::Organization {

/// The draggable item. It gives the feedback of being held, goes home when it is dropped off the screen,
/// and raises the events that the rest of a level hangs on.
///
///     pick-up   OnBeginDrag, OnBeginDrag2, OnBeginDrag3
///     drop      OnPreDrop, then those of `Drop_HandleTransform`, then OnDrop, OnDrop2, OnDrop3, OnDrop4
class ItemDrag : public Component, public IItemDrag {
public:
    static constexpr float TWEEN_DURATION = 0.25f;

    static void Describe(Type<ItemDrag>& type);

    bool IsDragging() const final { return _isDragging; }
    bool CanDrop() const override { return _canDrop; }
    void SetCanDrop(bool canDrop) { _canDrop = canDrop; }
    bool CanDrag() const override { return _canDrag; }
    void SetCanDrag(bool canDrag) { _canDrag = canDrag; }

    void BeginDrag(Vec3 mouseWorldPosition) override;
    /// As if a finger lifted there; the item needn't be held.
    void Drop(Vec3 screenPosition) final;
    Object* DropPoint() const final { return _dropPoint.Get(); }
    void SetDropPoint(Object* dropPoint) { _dropPoint = dropPoint; }

    ItemDragModeStyle DragStyle() const final { return _dragStyle; }
    Vec3 MaxDragPos() const final { return _maxDragPos; }
    Vec3 MinDragPos() const final { return _minDragPos; }
    void SetDrag(ItemDragModeStyle dragMode, Vec3 minDragPosition, Vec3 maxDragPosition);

    // The home: where the item was in the world when it was created.

    Vec3 InitialPos() const { return _initialPos; }
    void SetInitialPosition(Vec3 position) { _initialPos = position; }
    void SetInitialEulerAngles(Vec3 angles) { _initialEulerAngles = angles; }
    void SetInitEulerAngles(Vec3 angles) { SetInitialEulerAngles(angles); }
    /// Within half a unit.
    bool IsPositionEqualInitial() const;
    bool IsGoingHome() const { return _isMoveHomeward && _move.IsActive(); }
    bool CanBackPositionWhenDrop() const { return _canBackPositionWhenDrop; }
    void SetCanBackPositionWhenDrop(bool canGoBack) { _canBackPositionWhenDrop = canGoBack; }

    // The look and the sound of being held.

    /// From now on it is held this far from the finger, is dropped where it is itself, and has no pick-up
    /// animation.
    void SetPositionOffsetMode(Vec2 offset);
    bool EnablePositionOffsetMode() const { return _enablePositionOffsetMode; }
    Vec3 OffsetCenterToMousePositionWhenBeginDrag() const {
        return _offsetCenterToMousePositionWhenBeginDrag;
    }
    void SetEulerAnglesBeginDrag(Vec3 angles) { _eulerAnglesBeginDrag = angles; }
    void SetDefaultInitSprite() { ShowDeform(_initialSpriteForDeform); }
    void StopSFX();
    /// After something was attached to the item or taken from it.
    void RefreshSpritesInChild();

    Event<ItemDrag&> OnBeginDrag2;
    Event<> OnPreDrop;
    Event<ItemDrag&> OnDrop2;
    /// With whether the drop sent the item home because it lay off the screen.
    Event<bool> OnDrop4;
    /// Not if the item is picked up on the way.
    Event<> OnBackToInitialPositionComplete;

protected:
    /// An override calls these first.
    void OnCreate() override;
    void OnDestroy() override;

    /// What a drop does to the item's place and look.
    virtual void Drop_HandleTransform(Vec3 screenPosition);

    /// Takes back the pick-up's scale, turn and sprite.
    void UndoPickUpLook();
    void GoHome();
    /// Makes a tween the item's one move, which ends at the next such move or pick-up.
    Tween BeginMove(Tween move);
    void ShowDeform(const Asset<Sprite>& sprite);

    std::vector<Ref<SpriteRenderer>> _sprites;  ///< on the item and below it, active or not
    bool _canDeformBeginDrag = false;
    Ref<SpriteRenderer> _spriteRendererForDeform;  ///< left out, the item's own
    Tween _pickUpTurn;
    /// Raised in a pick-up, once its animation has begun.
    Event<> _hookBeginDragEnd;

private:
    void JumpToFinger(Vec3 mouseWorldPosition);
    void SetHeldEffects(bool areOn);
    void SendHomeFromOffScreen();
    Tween MoveHome();
    Tween RestoreScaleAndTurn();

    bool _centerToMousePositionWhenBeginDrag = false;
    Vec3 _offsetCenterToMousePositionWhenBeginDrag{0};
    bool _enablePositionOffsetMode = false;
    bool _haveAnimBeginDrag = false;
    Vec3 _eulerAnglesBeginDrag{0};
    Vec3 _scaleBeginDrag{1};
    Asset<Sprite> _deformBeginDrag;
    Asset<SoundSO> _sfxBeginDrag;
    Asset<SoundSO> _sfxDragging;
    std::vector<Ref<Object>> _vfxWhenBeginDrag;
    bool _isVibrationWhenDragging = false;
    ItemDragModeStyle _dragStyle = ItemDragModeStyle::Free;
    Vec3 _minDragPos{0};
    Vec3 _maxDragPos{0};
    Ref<Object> _dropPoint;
    bool _canBackPositionWhenDrop = false;
    bool _canDrag = true;
    bool _canDrop = true;

    bool _isDragging = false;
    bool _isChangedPositionByOffset = false;
    Playback _audioSourceDragging;
    Tween _move;
    bool _isMoveHomeward = false;
    Vec3 _initialPos{0};
    Vec3 _initialScale{1};
    Vec3 _initialEulerAngles{0};
    Asset<Sprite> _initialSpriteForDeform;
};

}  // namespace Qelta::Template::Organization
