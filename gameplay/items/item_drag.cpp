/*
 * Carries an item through pick-up, release and the way home. BeginDrag places the item, changes
 * its look and starts sound and vibration before it tells its listeners; Drop undoes these and
 * then tells them. Home is the position, world scale and rotation that the item had at creation.
 * Moves go through BeginMove, which keeps one at a time in _move, while scale and turn run as
 * tweens of their own, so a new pick-up has to reckon with both.
 */
#include "gameplay/items/item_drag.h"

#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"
#include "framework/audio/vibration_manager.h"
#include "framework/util/game/common_helper.h"

namespace Qelta::Template::Organization {
namespace {

/// The scale of its own that gives an object this scale in the world.
Vec3 LocalScaleFor(const Object& object, Vec3 worldScale) {
    const Vec3 inherited = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // World scale 2 under a parent of scale 4 needs a local scale of 0.5. An axis on which the
        // parent has scale 0 can't be divided and keeps the world value.
        if (inherited[axis] != 0) worldScale[axis] /= inherited[axis];
    }
    return worldScale;
}

}  // namespace

void ItemDrag::Describe(Type<ItemDrag>& type) {
    type.Field("_centerToMousePositionWhenBeginDrag", &ItemDrag::_centerToMousePositionWhenBeginDrag);
    type.Field("_offsetCenterToMousePositionWhenBeginDrag",
               &ItemDrag::_offsetCenterToMousePositionWhenBeginDrag);
    type.Field("_haveAnimBeginDrag", &ItemDrag::_haveAnimBeginDrag);
    type.Field("_eulerAnglesBeginDrag", &ItemDrag::_eulerAnglesBeginDrag);
    type.Field("_scaleBeginDrag", &ItemDrag::_scaleBeginDrag);
    type.Field("_canDeformBeginDrag", &ItemDrag::_canDeformBeginDrag);
    type.Field("_spriteRendererForDeform", &ItemDrag::_spriteRendererForDeform);
    type.Field("_deformBeginDrag", &ItemDrag::_deformBeginDrag);
    type.Field("_sfxBeginDrag", &ItemDrag::_sfxBeginDrag);
    type.Field("_sfxDragging", &ItemDrag::_sfxDragging);
    type.Field("_vfxWhenBeginDrag", &ItemDrag::_vfxWhenBeginDrag);
    type.Field("_isVibrationWhenDragging", &ItemDrag::_isVibrationWhenDragging);
    type.Field("_dragStyle", &ItemDrag::_dragStyle);
    type.Field("_minDragPos", &ItemDrag::_minDragPos);
    type.Field("_maxDragPos", &ItemDrag::_maxDragPos);
    type.Field("_dropPoint", &ItemDrag::_dropPoint);
    type.Field("_canBackPositionWhenDrop", &ItemDrag::_canBackPositionWhenDrop);
    type.Field("_canDrag", &ItemDrag::_canDrag);
    type.Field("_canDrop", &ItemDrag::_canDrop);
    type.Field("_enablePositionOffsetMode", &ItemDrag::_enablePositionOffsetMode);
    type.Rule("_deformBeginDrag", "is needed with _canDeformBeginDrag",
              [](const ItemDrag& item) { return !item._canDeformBeginDrag || item._deformBeginDrag; });

    type.Operation("SetCanDrag", &ItemDrag::SetCanDrag);
    type.Operation("SetCanDrop", &ItemDrag::SetCanDrop);
    type.Operation("SetCanBackPositionWhenDrop", &ItemDrag::SetCanBackPositionWhenDrop);
    type.Operation("SetDefaultInitSprite", &ItemDrag::SetDefaultInitSprite);
    type.Operation("StopSFX", &ItemDrag::StopSFX);
    type.Operation("RefreshSpritesInChild", &ItemDrag::RefreshSpritesInChild);
}

void ItemDrag::OnCreate() {
    RefreshSpritesInChild();
    _initialPos = Self().Position();
    _initialScale = Self().WorldScale();
    _initialEulerAngles = Self().EulerAngles();
    // A renderer set in the scene wins; otherwise the object's own is used, and an item without
    // either simply shows no deformed sprite.
    if (!_spriteRendererForDeform) _spriteRendererForDeform = Self().Find<SpriteRenderer>();
    if (_spriteRendererForDeform) _initialSpriteForDeform = _spriteRendererForDeform->GetSprite();
}

void ItemDrag::OnDestroy() {
    if (World::Current().IsQuitting()) return;
    StopSFX();
    // Vibration is stopped only if this item is held, so that destroying an idle item doesn't end
    // the vibration of another.
    if (_isDragging && _isVibrationWhenDragging) VibrationManager::I().StopLoopPlay();
}

void ItemDrag::BeginDrag(Vec3 mouseWorldPosition) {
    _isDragging = true;
    // A move still under way, such as the one home, would pull the item away from the finger.
    _move.Kill();
    if (_sfxBeginDrag) _sfxBeginDrag->PlaySFX();
    StopSFX();  // of a drag that never got its drop
    if (_sfxDragging) _audioSourceDragging = _sfxDragging->PlaySFX({.loop = true});

    JumpToFinger(mouseWorldPosition);
    if (_haveAnimBeginDrag) {
        Tweens::Scale(Self(), _scaleBeginDrag, TWEEN_DURATION);
        _pickUpTurn = Tweens::Rotate(Self(), _eulerAnglesBeginDrag, TWEEN_DURATION);
    }
    if (_canDeformBeginDrag) ShowDeform(_deformBeginDrag);
    _hookBeginDragEnd.Raise();
    SetHeldEffects(true);
    if (_enablePositionOffsetMode) _isChangedPositionByOffset = true;

    // Listeners come last because some read what was set above: the drag effects take their
    // starting point from the item's position, and the deform effect saves the sprite that is
    // showing.
    OnBeginDrag.Raise();
    OnBeginDrag2.Raise(*this);
    OnBeginDrag3.Raise(*this);
}

void ItemDrag::JumpToFinger(Vec3 mouseWorldPosition) {
    const Vec3 target = mouseWorldPosition + _offsetCenterToMousePositionWhenBeginDrag;
    if (_centerToMousePositionWhenBeginDrag) {
        const Vec3 current = Self().Position();
        // A style bound to one axis keeps the other coordinate: with style X and no offset, an
        // item at (2, 5) under a finger at (4, 7) goes to (4, 5). The limits aren't applied here.
        const bool keepsX = _dragStyle == ItemDragModeStyle::Y || _dragStyle == ItemDragModeStyle::yUp;
        const bool keepsY = _dragStyle == ItemDragModeStyle::X;
        Self().SetPosition(Vec3(keepsX ? current.x : target.x, keepsY ? current.y : target.y, target.z));
    }
    // Offset mode sets y and z whatever the style, and leaves x as the step above left it. Without
    // centring, an item at (2, 5), a finger at (4, 7) and an offset of (0, 1) give (2, 8).
    if (_enablePositionOffsetMode) Self().SetPosition(Vec3(Self().Position().x, target.y, target.z));
}

void ItemDrag::Drop(Vec3 screenPosition) {
    const Camera* camera = Camera::Main();
    // In offset mode the item isn't under the finger, so its own place on the screen counts as the
    // drop point. The flag is cleared before the camera is tested, so it doesn't outlast the drag
    // when there is no camera.
    if (_enablePositionOffsetMode && std::exchange(_isChangedPositionByOffset, false) && camera) {
        screenPosition = camera->WorldToScreenPoint(Self().Position());
    }
    _isDragging = false;
    // Raised with the drag flag already off but before any move home, so listeners find the item
    // where it was let go. If they move it, the viewport test below sees the new place.
    OnPreDrop.Raise();

    const bool isSentHome = camera && !Game::CommonHelper::CheckObjectInsideViewport(camera, &Self());
    // This must precede Drop_HandleTransform: it kills all of the item's tweens, including those
    // that the transform step would have started.
    if (isSentHome) SendHomeFromOffScreen();
    Drop_HandleTransform(screenPosition);
    StopSFX();
    SetHeldEffects(false);

    OnDrop.Raise();
    OnDrop2.Raise(*this);
    OnDrop3.Raise(*this);
    OnDrop4.Raise(isSentHome);
}

void ItemDrag::Drop_HandleTransform(Vec3 /*screenPosition*/) {
    // The look is undone on every drop that comes through here, even if the item stays where it
    // was released.
    UndoPickUpLook();
    if (_canBackPositionWhenDrop) GoHome();
}

void ItemDrag::SetHeldEffects(bool areOn) {
    for (const Ref<Object>& effect : _vfxWhenBeginDrag) {
        // An entry whose object is gone is skipped, and the others still switch.
        if (effect) effect->SetActive(areOn);
    }
    if (!_isVibrationWhenDragging) return;
    if (areOn) {
        VibrationManager::I().Play(true, VibrationManager::EHapticType::SoftImpact);
    } else {
        VibrationManager::I().StopLoopPlay();
    }
}

void ItemDrag::SendHomeFromOffScreen() {
    // Ends the pick-up's scaling and turning too, which would otherwise work against the tweens
    // that restore them.
    Tweens::Kill(Self());
    MoveHome();
    RestoreScaleAndTurn().OnComplete(*this, [this] {
        // The event hangs on the turn, and BeginDrag kills only _move. The turn can therefore end
        // while the item is held again, and then it must not report a homecoming.
        if (!_isDragging) OnBackToInitialPositionComplete.Raise();
    });
}

void ItemDrag::GoHome() {
    // Here the event hangs on the move itself, the one tween that BeginDrag kills, so it needs no
    // test for a new drag.
    MoveHome().OnComplete(*this, [this] { OnBackToInitialPositionComplete.Raise(); });
}

Tween ItemDrag::MoveHome() {
    BeginMove(Tweens::Move(Self(), _initialPos, TWEEN_DURATION));
    // Set after BeginMove, which clears it for every new move.
    _isMoveHomeward = true;
    return _move;
}

Tween ItemDrag::BeginMove(Tween move) {
    // The new tween already exists when this runs, so only the handle of the earlier move may be
    // killed here, not all tweens of the object.
    _move.Kill();
    _isMoveHomeward = false;
    return _move = move;
}

void ItemDrag::UndoPickUpLook() {
    // Scale and turn are restored only if the pick-up animates them. The way home from off screen
    // restores them in any case.
    if (_haveAnimBeginDrag) RestoreScaleAndTurn();
    if (_canDeformBeginDrag) SetDefaultInitSprite();
}

Tween ItemDrag::RestoreScaleAndTurn() {
    // The world scale is converted against the present parent, so an item that has changed parents
    // since its creation still returns to its first size. The turn is returned so that a caller
    // can wait for its end.
    Tweens::Scale(Self(), LocalScaleFor(Self(), _initialScale), TWEEN_DURATION);
    return Tweens::Rotate(Self(), _initialEulerAngles, TWEEN_DURATION);
}

void ItemDrag::ShowDeform(const Asset<Sprite>& sprite) {
    if (_spriteRendererForDeform) _spriteRendererForDeform->SetSprite(sprite);
}

void ItemDrag::SetDrag(ItemDragModeStyle dragMode, Vec3 minDragPosition, Vec3 maxDragPosition) {
    // Only stores the values: the item isn't moved into the new limits, nor are the two positions
    // put in order.
    _dragStyle = dragMode;
    _minDragPos = minDragPosition;
    _maxDragPos = maxDragPosition;
}

bool ItemDrag::IsPositionEqualInitial() const {
    constexpr float HomeRadius = 0.5f;
    // Near counts as equal, with depth included: an item 0.3 off in both x and y is about 0.42
    // away and counts as home, one 0.6 off in x doesn't.
    return glm::distance(Self().Position(), _initialPos) < HomeRadius;
}

void ItemDrag::SetPositionOffsetMode(Vec2 offset) {
    _offsetCenterToMousePositionWhenBeginDrag = Vec3(offset, 0);
    _enablePositionOffsetMode = true;
    // With the animation off, neither a pick-up nor a normal drop touches scale and turn.
    _haveAnimBeginDrag = false;
}

void ItemDrag::StopSFX() {
    // Leaves an empty handle behind, so pick-up, drop and destruction can each call this without
    // knowing whether a loop plays.
    std::exchange(_audioSourceDragging, {}).Stop();
}

void ItemDrag::RefreshSpritesInChild() {
    // Takes a snapshot that includes inactive children, so sprites added or removed later need
    // another call.
    const auto sprites = Self().FindAllInChildren<SpriteRenderer>(Inactive::Include);
    _sprites.assign(sprites.begin(), sprites.end());
}

}  // namespace Qelta::Template::Organization
