/*
 * Orders two hits by how their sprites are drawn if both objects have one, and otherwise by
 * distance. Each sprite is judged first by its nearest enabled sorting group.
 */
#include "framework/util/game/sprite_renderer_comparer.h"

#include <compare>
#include <utility>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace Qelta::Game {
namespace {

int Sign(std::partial_ordering order) {
    // Unordered values, such as a distance that is NaN, give 0 and so count as a tie.
    return (order > 0) - (order < 0);
}

int FrontFirst(const Sorted& x, const Sorted& y) {
    // `y` stands on the left so that the higher layer, then the higher order, comes first: in one
    // layer, order 5 against order 2 gives -1.
    return Sign(std::pair(y.GetSortingLayer(), y.SortingOrder()) <=>
                std::pair(x.GetSortingLayer(), x.SortingOrder()));
}

/// A disabled group has no say in the drawing, so it has none here.
const Sorted* NearestGroup(const Sorted& sprite) {
    for (const Object* object = &sprite.Self(); object; object = object->Parent()) {
        const auto* group = object->Find<SortingGroup>();
        if (group && group->IsEnabled()) return group;
    }
    return nullptr;
}

int CompareSprites(const Sorted& x, const Sorted& y) {
    const Sorted* groupX = NearestGroup(x);
    const Sorted* groupY = NearestGroup(y);
    const int outer = FrontFirst(groupX ? *groupX : x, groupY ? *groupY : y);
    // Two sprites of one group, or of groups that tie, are settled by their own order. A sprite
    // outside any group stays tied with a group, since orders inside it mean nothing outside.
    return outer == 0 && groupX && groupY ? FrontFirst(x, y) : outer;
}

}  // namespace

int SpriteRendererComparer::Compare(const RaycastHit& x, const RaycastHit& y) const {
    const auto* spriteX = x.collider->Self().Find<SpriteRenderer>();
    const auto* spriteY = y.collider->Self().Find<SpriteRenderer>();
    const int byDistance = Sign(x.distance <=> y.distance);

    if (spriteX && spriteY) {
        const int byDrawing = CompareSprites(*spriteX, *spriteY);
        return byDrawing != 0 ? byDrawing : byDistance;
    }
    // Mixing the two measures can go in a circle: a front sprite at distance 3 beats a back sprite
    // at 1, which beats a bare collider at 2, which beats the front sprite. So this comparer
    // doesn't suit `std::sort`.
    if (byDistance != 0 || (!spriteX && !spriteY)) return byDistance;
    return spriteX ? -1 : 1;
}

}  // namespace Qelta::Game
