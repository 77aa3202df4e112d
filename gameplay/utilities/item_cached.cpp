/*
 * Keeps a snapshot of an object's local position, angles, scale and sorting order, and brings it
 * back at once in Load or over time in MoveBack. Both read the same cached fields, so a Save or a
 * setter changes what the next return aims at. The order is saved and restored through OrderOf,
 * which looks its component up anew each time.
 */
#include "gameplay/utilities/item_cached.h"

#include "engine/draw/drawable.h"
#include "engine/tween/tweens.h"

namespace Qelta::Template::Organization {

namespace {

/// The sorting group that orders the whole object, or else the object's drawing.
Sorted* OrderOf(const Object& object) {
    if (auto* group = object.Find<SortingGroup>()) return group;
    return object.Find<Drawable>();
}

}  // namespace

void ItemCached::Describe(Type<ItemCached>& type) {
    type.Field("_isAciveOnLoad", &ItemCached::_isAciveOnLoad);
    type.Operation("Save", &ItemCached::Save);
    type.Operation("Load", &ItemCached::Load);
    // The name is that of the public method, but the target is the private wrapper that needs only
    // the seconds.
    type.Operation("DoMoveToOriginalCached", &ItemCached::MoveBackFor);
    type.Operation("DoMoveToOriginalCachedWithScale", &ItemCached::MoveAndScaleBackFor);
}

void ItemCached::Save() {
    _positionCached = Self().LocalPosition();
    _rotationCached = Self().LocalEulerAngles();
    _scaleCached = Self().LocalScale();
    const Sorted* order = OrderOf(Self());
    // With neither a group nor a drawing there is no order to read; 0 is kept, and
    // RestoreSortingOrder then skips such an object.
    _sortingOrder = order ? order->SortingOrder() : 0;
}

void ItemCached::Load() {
    Self().SetLocalPosition(_positionCached);
    Self().SetLocalEulerAngles(_rotationCached);
    Self().SetLocalScale(_scaleCached);
    RestoreSortingOrder();
    // Comes last, so that whatever reacts to the switch finds the pose and the order already
    // restored.
    Self().SetActive(_isAciveOnLoad);
}

void ItemCached::RestoreSortingOrder() const {
    if (Sorted* order = OrderOf(Self())) order->SetSortingOrder(_sortingOrder);
}

Sequence ItemCached::DoMoveToOriginalCached(float duration, Ease ease, std::function<void()> onComplete) {
    return MoveBack(duration, ease, false, std::move(onComplete));
}

Sequence ItemCached::DoMoveToOriginalCachedWithScale(float duration, Ease ease,
                                                     std::function<void()> onComplete) {
    return MoveBack(duration, ease, true, std::move(onComplete));
}

Sequence ItemCached::MoveBack(float duration, Ease ease, bool withScale, std::function<void()> onComplete) {
    Sequence sequence = Sequence(*this)
                            .Append(Tweens::LocalMove(Self(), _positionCached, duration))
                            .Join(Tweens::LocalRotate(Self(), _rotationCached, duration));
    // Without this the item keeps its present scale, even where that differs from the cached one.
    if (withScale) sequence.Join(Tweens::Scale(Self(), _scaleCached, duration));
    sequence.SetEase(ease);
    // Until the end the item keeps the order it has on the way. _sortingOrder is read only then,
    // so a value set during the move is the one that counts, and onComplete finds it already
    // applied.
    sequence.OnComplete(*this, [this, onComplete = std::move(onComplete)] {
        RestoreSortingOrder();
        if (onComplete) onComplete();
    });
    return sequence;
}

}  // namespace Qelta::Template::Organization
