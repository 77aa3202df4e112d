/*
 * Reacts to an item being moved, partly through ItemDrag's events and partly by polling in each
 * update. The path effects share a focus point, an optional area and _previousPosition, which a
 * pick-up resets so that the jump to the finger isn't taken for movement. ItemDrag raises
 * OnBeginDrag after it has placed the item and changed its look, and OnDrop after it has begun to
 * undo that look, so the handlers here see the outcome of both. The collider check at the end
 * polls whether or not a drag is going on.
 */
#include "gameplay/items/drag_effects.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "framework/audio/sound_so.h"
#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/tools/focus_point.h"

namespace Qelta::Template::Organization {

namespace {

/// The engine's equality of points.
bool HasMoved(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    // Compares the squared length, so no root is needed: a step of 0.001 gives 0.000001 and counts
    // as movement, while a step of 0.000001 gives about 1e-12 and doesn't.
    return glm::dot(way, way) >= 9.9999994e-11f;
}

}  // namespace

void DragPathEffect::OnCreate() {
    _itemDrag = Sibling<ItemDrag>();
}

Vec3 DragPathEffect::FocusPoint() const {
    return FocusPosition(_paintPoint.Get(), Self());
}

bool DragPathEffect::IsInArea(Vec3 point) const {
    // Only x and y count, so an item may lie at another depth than its area.
    return !_areaCollider || _areaCollider->Contains(Vec2(point));
}

void DragToPlaySfxLoop::Describe(Type<DragToPlaySfxLoop>& type) {
    DescribePath(type);
    type.Field("_sfx", &DragToPlaySfxLoop::_sfx);
    type.Field("_extendDuration", &DragToPlaySfxLoop::_extendDuration);
}

void DragToPlaySfxLoop::OnEnable() {
    Drag().OnBeginDrag.WhileEnabled(*this, [this] {
        _previousPosition = FocusPoint();
        _currentExtendDuration = 0;
    });
    Drag().OnDrop.WhileEnabled(*this, [this] {
        _currentExtendDuration = 0;
        StopSfx();
    });
}

void DragToPlaySfxLoop::OnUpdate() {
    if (!Drag().IsDragging()) return;
    const Vec3 point = FocusPoint();
    if (!IsInArea(point)) {
        // The point is followed outside the area too, so that coming back in is measured from the
        // last point outside and not from where the item left.
        _previousPosition = point;
    } else if (HasMoved(_previousPosition, point)) {
        _previousPosition = point;
        _currentExtendDuration = 0;
        PlaySfx();
        // A frame with movement must not count toward the tail, which has just been set back to
        // zero.
        return;
    }
    CountTail();
}

void DragToPlaySfxLoop::CountTail() {
    _currentExtendDuration += Time().Delta();
    // Resting and being outside the area both count here. With a limit of 0.5 and frames of 0.25
    // seconds, the second such frame in a row stops the loop.
    if (_currentExtendDuration < _extendDuration) return;
    _currentExtendDuration = 0;
    StopSfx();
}

void DragToPlaySfxLoop::SetSfx(Asset<SoundSO> sfx) {
    _sfx = std::move(sfx);
    if (!_audioSource.IsPlaying()) return;
    // PlaySfx does nothing while a loop plays, so the old one has to stop first. If the new sound
    // is empty, the loop just ends.
    StopSfx();
    PlaySfx();
}

void DragToPlaySfxLoop::PlaySfx() {
    if (_audioSource.IsPlaying() || !_sfx) return;
    _audioSource = _sfx->PlaySFX({.loop = true});
}

void DragToPlaySfxLoop::StopSfx() {
    _audioSource.Stop();
    _audioSource = {};
}

void DragToPlaySfxLoopSetter::Describe(Type<DragToPlaySfxLoopSetter>& type) {
    type.Field("_target", &DragToPlaySfxLoopSetter::_target).Required();
    type.Field("_sfx", &DragToPlaySfxLoopSetter::_sfx).Required();
}

void DragToPlaySfxLoopSetter::OnEnable() {
    if (_target) _target->SetSfx(_sfx);
}

void DragToSpawnPooledObject::Describe(Type<DragToSpawnPooledObject>& type) {
    DescribePath(type);
    type.Field("_pool", &DragToSpawnPooledObject::_pool).Required();
    type.Field("_moveThreshold", &DragToSpawnPooledObject::_moveThreshold);
    type.Field("_interval", &DragToSpawnPooledObject::_interval);
}

void DragToSpawnPooledObject::OnEnable() {
    _cooldown = 0;
    Drag().OnBeginDrag.WhileEnabled(*this, [this] { _previousPosition = FocusPoint(); });
}

void DragToSpawnPooledObject::OnUpdate() {
    // The frame that uses up the rest of the cooldown returns as well: with 0.2 left and frames of
    // 0.125 seconds, two frames are skipped and the third may spawn. _previousPosition stays put
    // meanwhile, so the way covered during the wait counts toward the threshold.
    if (_interval > 0 && _cooldown > 0) {
        _cooldown -= Time().Delta();
        return;
    }
    if (!Drag().IsDragging()) return;
    const Vec3 point = FocusPoint();
    if (!IsInArea(point)) {
        _previousPosition = point;
        return;
    }
    if (glm::distance(point, _previousPosition) < _moveThreshold) return;
    // Both are set before the pool is asked, so a pool with nothing to give still costs the
    // distance and the interval.
    _previousPosition = point;
    _cooldown = _interval;
    if (PooledObject* effect = _pool ? _pool->GetPooledObject() : nullptr) effect->Self().SetPosition(point);
}

void DragToRotateObject::Describe(Type<DragToRotateObject>& type) {
    type.Field("_speed", &DragToRotateObject::_speed);
    type.Field("_targets", &DragToRotateObject::_targets).Required();
    type.Requires<ItemDrag>();
}

void DragToRotateObject::OnUpdate() {
    if (!Sibling<ItemDrag>().IsDragging()) return;
    for (const Ref<Object>& target : _targets) {
        // At -360 degrees a second, a frame of 1/60 second turns each target by -6 degrees,
        // relative to its parent.
        if (target) target->SetLocalAngle(target->LocalAngle() + _speed * Time().Delta());
    }
}

void DragToDeformAfterBackInitPosition::Describe(Type<DragToDeformAfterBackInitPosition>& type) {
    type.Field("_deformSprite", &DragToDeformAfterBackInitPosition::_deformSprite).Required();
    type.Requires<SpriteRenderer>();
    type.Rule("", "needs an ItemDrag on its object or above it",
              [](const DragToDeformAfterBackInitPosition& deform) {
                  return deform.Self().FindInParents<ItemDrag>() != nullptr;
              });
}

void DragToDeformAfterBackInitPosition::OnCreate() {
    _itemDrag = Self().FindInParents<ItemDrag>();
}

void DragToDeformAfterBackInitPosition::OnEnable() {
    if (!_itemDrag) return;
    _itemDrag->OnBeginDrag.WhileEnabled(*this, [this] {
        auto& sprite = Sibling<SpriteRenderer>();
        _oldSprite = sprite.GetSprite();
        sprite.SetSprite(_deformSprite);
    });
    _itemDrag->OnBackToInitialPositionComplete.WhileEnabled(
        *this, [this] { Sibling<SpriteRenderer>().SetSprite(_oldSprite); });
}

void DragToResizeBoxCollider::Describe(Type<DragToResizeBoxCollider>& type) {
    type.Requires<ItemDrag>();
    type.Requires<SpriteRenderer>();
    type.Requires<BoxCollider>();
}

void DragToResizeBoxCollider::OnEnable() {
    Sibling<ItemDrag>().OnDrop.WhileEnabled(*this, [this] {
        // OnDrop comes after ItemDrag has undone its pick-up look, so the size is that of the
        // sprite shown after the release. With no sprite, the collider keeps its size.
        if (const auto& sprite = Sibling<SpriteRenderer>().GetSprite()) {
            Sibling<BoxCollider>().SetSize(sprite->Bounds().Size());
        }
    });
}

void DragToDoActionWhenCollider::Describe(Type<DragToDoActionWhenCollider>& type) {
    type.Field("_targetColliders", &DragToDoActionWhenCollider::_targetColliders).Required();
    type.Field("_onColliderEnter", &DragToDoActionWhenCollider::_onColliderEnter);
    type.Field("_onColliderExit", &DragToDoActionWhenCollider::_onColliderExit);
    type.Requires<Collider>();
}

void DragToDoActionWhenCollider::OnUpdate() {
    const Rect bounds = Sibling<Collider>().Bounds();
    for (const Ref<Collider>& target : _targetColliders) {
        // Bounding rectangles are compared, not the shapes themselves. A target that is gone or
        // switched off counts as not touched, so switching off the last one touched leads to the
        // exit actions.
        if (!target || !target->IsActiveAndEnabled() || !target->Bounds().Overlaps(bounds)) continue;
        // One flag stands for all targets: enter runs at the first overlap, and passing from one
        // target straight onto another runs neither list.
        if (!std::exchange(isColliderEnter, true)) _onColliderEnter.Invoke();
        return;
    }
    if (std::exchange(isColliderEnter, false)) _onColliderExit.Invoke();
}

}  // namespace Qelta::Template::Organization
