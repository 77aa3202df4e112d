#include "levelplay/boosters/compass_item.h"

#include <algorithm>
#include <optional>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/boxes/box_sort_by_position.h"
#include "gameplay/input/sorting_order_manager.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "gameplay/reactions/item_sort_position_when_dropped_into_box.h"
#include "levelplay/boosters/collider_2d_fixed_point.h"
#include "levelplay/boosters/loose_item.h"

namespace Qelta::Game {

using namespace Template::Organization;

namespace {

Vec3 OnScreen(Vec2 point) {
    return Camera::Main()->WorldToScreenPoint(Vec3(point, 0));
}

/// Puts an item at a point for the length of a scope, since the drop rules go by where it is.
auto HoldAt(Object& item, Vec2 point) {
    const Vec3 before = item.Position();
    item.SetPosition(point);
    return ScopeGuard([&item, before] { item.SetPosition(before); });
}

Object* ShadowOf(const ItemDragIntoBoxController& item) {
    const auto* hint = item.Self().Find<ItemDragHintableController>();
    return hint ? hint->HintObject() : nullptr;
}

/// Where a drop of the item would be taken now: in the box with its shadow, or else in the first that will.
std::optional<Vec2> DropPointOf(ItemDragIntoBoxController& item) {
    const Object* shadow = ShadowOf(item);
    std::optional<Vec2> first;
    for (const Ref<BoxController>& box : item.Boxes()) {
        const Collider* area = box && box->IsOpen() ? box->Self().Find<Collider>() : nullptr;
        if (!area) continue;
        const Vec2 point = Collider2DFixedPoint::InsidePoint(*area);
        const auto held = HoldAt(item.Self(), point);
        if (!item.BoxToEnterAt(OnScreen(point))) continue;
        if (shadow && shadow->Parent() == &box->Self()) return point;
        if (!first) first = point;
    }
    return first;
}

/// Its box judges the order of what it holds, so that it may yet have to move to another place there.
bool StandsInAJudgedRow(const ItemDragIntoBoxController& item) {
    const BoxController* box = item.Box();
    if (box && box->Self().Find<BoxSortByPosition>()) return true;
    return std::ranges::any_of(FindAllInWorld<ItemSortPositionWhenDroppedIntoBox>(), [&](const auto* order) {
        return std::ranges::any_of(order->Items(), [&](const auto& listed) { return listed.Get() == &item; });
    });
}

/// The first loose item that a box would take now, and where.
std::optional<std::pair<ItemDragIntoBoxController*, Vec2>> FindTarget() {
    if (!Camera::Main()) return {};
    for (auto* item : FindAllInWorld<ItemDragIntoBoxController>()) {
        if (const auto point = IsLoose(*item) ? DropPointOf(*item) : std::nullopt) return {{item, *point}};
    }
    return {};
}

}  // namespace

bool CompassItem::HasWork() {
    return FindTarget().has_value();
}

void CompassItem::Apply() {
    _sortingOrderManager = FindInWorld<SortingOrderManager>(Inactive::Include);
    if (const auto target = FindTarget()) PutAway(*target->first, target->second);
}

void CompassItem::PutAway(ItemDragIntoBoxController& item, Vec2 point) {
    Object& thing = item.Self();
    if (auto* hint = thing.Find<ItemDragHintableController>(); hint && hint->IsShowed()) hint->Reset();
    if (Object* shadow = ShadowOf(item)) shadow->SetActive(false);
    _sortingOrderManager->SetToTopSortingOrder(thing);
    {
        // Back where it lay, it is then seen to fly to its place.
        const auto held = HoldAt(thing, point);
        item.Drop(OnScreen(point));
    }
    if (!item.IsInsideBox()) return;
    if (item.StaysWhereDropped()) Tweens::Move(thing, point, ItemDrag::TWEEN_DURATION);

    // A thing that is a box itself still needs its collider, to take its own items; one in a row whose order
    // is judged, to be moved on if the row is wrong, which would otherwise be wrong for good.
    auto* collider = thing.Find<Collider>();
    if (collider && !thing.Find<BoxController>() && !StandsInAJudgedRow(item)) collider->SetEnabled(false);
    Spend();
    OnUsed.Raise(item);
}

}  // namespace Qelta::Game
