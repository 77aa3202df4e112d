/*
 * Moves a swept item under the holder and flies it to a random spot there, with one event at the
 * catch and one on landing.
 */
#include "gameplay/tools/drag_to_collect_item.h"

#include "engine/tween/tweens.h"
#include "framework/util/math/math_utils.h"

namespace Qelta::Template::Organization {

namespace {

/// Evenly spread over the area.
Vec3 RandomPointOfUnitDisc() {
    // The root offsets the larger area further out: a quarter of the draws, those up to 0.25, fall
    // within radius 0.5, which is a quarter of the disc.
    const float radius = std::sqrt(Random().Range(0, 1));
    return radius * MathUtils::DirectionFromAngle2D(Random().Range(0, 360));
}

}  // namespace

void DragToCollectItem::Describe(Type<DragToCollectItem>& type) {
    DescribeSweep(type, "_collectableItems", "_holderCheckRadius");
    type.Field("_holder", &DragToCollectItem::_holder).Required();
    type.Field("_holderContainRadius", &DragToCollectItem::_holderContainRadius);
}

void DragToCollectItem::Sweep(Object& item) {
    item.SetParent(&*_holder);
    Tweens::LocalMove(item, RandomPointOfUnitDisc() * _holderContainRadius, _moveDuration)
        .OnComplete(*this, [this, &item] { OnCollectItemAfterAnimation.Raise(item); });
    OnCollectItem.Raise(item);
}

}  // namespace Qelta::Template::Organization
