#include <algorithm>
#include <array>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "gameplay/boxes/box_sort_by_position.h"
#include "gameplay/input/item_roles.h"
#include "gameplay/items/drag_item_out_of_area.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"
#include "gameplay/reactions/item_sort_position_when_dropped_into_box.h"
#include "gameplay/steps/box_steps.h"
#include "gameplay/steps/click_steps.h"
#include "gameplay/steps/complete_steps.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/solve/aim.h"
#include "tools/playtest/solve/solver.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

namespace {

constexpr double DragSeconds = 0.2;
constexpr double SettleSeconds = 0.6;  // for a slide or a throw
constexpr float LeastWay = 60;         // pixels that a drop is away from the pick-up
constexpr float Clearance = 40;        // pixels that a thing is let go beyond the edge of an area
constexpr std::array<Vec2, 5> Margins = {Vec2(0), Vec2(Clearance, 0), Vec2(-Clearance, 0), Vec2(0, Clearance),
                                         Vec2(0, -Clearance)};

template <class Step>
bool TapTargets(Step& step) {
    for (const auto& target : step.Targets()) {
        if (target.IsDone() || !target.Goj) continue;
        const auto* tappable = target.Goj->template Find<IItemFingerTap>();
        if (tappable && tappable->IsEnable() && TryTap(*target.Goj)) return true;
    }
    return false;
}

/// Picks the item up and lets it go at the nearest free point where `fits`, a little way off. `fits` is also
/// told how far the finger will have moved the item.
bool DropWhere(ItemDrag& item, FunctionRef<bool(Vec2 screen, Vec2 moved)> fits) {
    if (!item.CanDrag() || item.IsDragging() || item.IsGoingHome() || !item.Self().IsActiveInHierarchy())
        return false;
    const auto grip = ReachablePointOn(item.Self());
    if (!grip) return false;
    const Vec2 offset = DropOffset(item, *grip);
    const auto target = FreePointNear(*grip + offset, [&](Vec2 point) {
        return glm::distance(point, *grip + offset) >= LeastWay && fits(point, point - offset - *grip);
    });
    if (!target) return false;
    FingerDown(*grip);
    FingerMove(*target - offset, DragSeconds);
    FingerUp();
    RunSeconds(SettleSeconds);
    return true;
}

bool TakeOut(ItemDragIntoBoxController& item) {
    return DropWhere(item, [&](Vec2 point, Vec2) { return !item.BoxToEnterAt(Vec3(point, 0)); });
}

bool TakeOutOfBox(Step_DragSomethingOutOfBox& step) {
    return std::ranges::any_of(
               step.Items(),
               [](const auto& item) { return item && item->IsInsideBox() && TakeOut(*item); }) ||
           // Nothing is in a box, but only a drop outside one moves the step on.
           std::ranges::any_of(step.Items(), [](const auto& item) { return item && TakeOut(*item); });
}

bool ThrowAway(Step_ThrowAllItemWhenDropOutsideBox& step) {
    return std::ranges::any_of(step.Items(), [](const auto& item) {
        return item && !item->IsComplete() && TakeOut(item->template Sibling<ItemDragIntoBoxController>());
    });
}

bool ClearAway(DragItemOutOfArea& item) {
    auto* drag = item.Self().Find<ItemDrag>();
    if (item.IsRemoved() || !drag) return false;
    const Collider* area = item.AreaCollider();
    if (!area) return DropWhere(*drag, [](Vec2, Vec2) { return true; });
    // The area judges where the thing itself lands, which may lie well away from the finger, and a little
    // beyond its edge, which a slow follower might not quite reach.
    const Camera& camera = *Camera::Main();
    const Vec2 origin = camera.WorldToScreenPoint(item.Self().Position());
    return DropWhere(*drag, [&](Vec2, Vec2 moved) {
        const Vec2 landing = origin + moved;
        return std::ranges::none_of(Margins, [&](Vec2 margin) {
            return area->Contains(Vec2(camera.ScreenToWorldPoint(landing + margin)));
        });
    });
}

bool ClearAll(Step_DragToRemoveSomething& step) {
    return std::ranges::any_of(step.Items(), [](const auto& item) { return item && ClearAway(*item); });
}

/// The statuses that are things to clear away.
bool ClearStatuses(Step_CompleteAllItem& step) {
    return std::ranges::any_of(step.Statuses(), [](const Ref<IItemStatus>& status) {
        auto* item =
            status && !status->IsCompleted() ? status->ThisGameObject().Find<DragItemOutOfArea>() : nullptr;
        return item && ClearAway(*item);
    });
}

std::vector<Vec3> WorldPlacesOf(const ItemDragIntoBoxController& item) {
    std::vector<Vec3> places = item.PossiblePositionsInBox();
    const Object* parent = item.Self().Parent();
    if (item.IsRelativePosition() && parent) {
        for (Vec3& place : places) place = parent->ToWorld(place);
    }
    return places;
}

/// Puts the listed items in their boxes' places in order: the first in the first place by `key`, and so on.
/// A place that another item holds is cleared first.
bool ArrangeInOrder(const std::vector<Ref<ItemDragIntoBoxController>>& items, FunctionRef<float(Vec3)> key) {
    for (size_t i = 0; i < items.size(); ++i) {
        ItemDragIntoBoxController* item = items[i].Get();
        if (!item || !item->CanDrag() || !item->CanDropIntoBox || item->IsGoingHome()) return false;
        std::vector<Vec3> places = WorldPlacesOf(*item);
        std::ranges::sort(places, {}, key);
        if (i >= places.size()) return false;
        if (item->IsInsideBox() && glm::distance(item->PositionInBox(), places[i]) < 0.01f) continue;
        const BoxController* box = item->Box();
        ItemDragIntoBoxController* holder = box ? box->GetItemInsideBoxInPosition(places[i]) : nullptr;
        if (holder && holder != item) return TakeOut(*holder);
        const auto grip = ReachablePointOn(item->Self());
        if (!grip) return false;
        const Vec2 target = Camera::Main()->WorldToScreenPoint(places[i]);
        FingerDown(*grip);
        FingerMove(target - DropOffset(*item, *grip), DragSeconds);
        FingerUp();
        RunSeconds(SettleSeconds);
        return true;
    }
    return false;
}

bool Arrange(ItemSortPositionWhenDroppedIntoBox& order) {
    using Sort = ItemSortPositionWhenDroppedIntoBox;
    return !order.IsCompleted() && ArrangeInOrder(order.Items(), [&](Vec3 place) {
        return Sort::SortKey(order.GetSortType(), place);
    });
}

bool Line(BoxSortByPosition& order) {
    return !order.IsCompleted() && ArrangeInOrder(order.ItemsSort(), [&](Vec3 place) {
        return order.LeftToRight() ? place.x : -place.x;
    });
}

}  // namespace

void AddStepSolvers(SolverTable& solvers) {
    solvers.push_back(ForEach<Step_ClickSomething, TapTargets<Step_ClickSomething>>);
    solvers.push_back(ForEach<Step_ClickOneItemInGroup, TapTargets<Step_ClickOneItemInGroup>>);
    solvers.push_back(ForEach<Step_DragSomethingOutOfBox, TakeOutOfBox>);
    solvers.push_back(ForEach<Step_ThrowAllItemWhenDropOutsideBox, ThrowAway>);
    solvers.push_back(ForEach<Step_DragToRemoveSomething, ClearAll>);
    solvers.push_back(ForEach<Step_CompleteAllItem, ClearStatuses>);
}

void AddOrderSolvers(SolverTable& solvers) {
    solvers.push_back(ForEach<ItemSortPositionWhenDroppedIntoBox, Arrange>);
    solvers.push_back(ForEach<BoxSortByPosition, Line>);
}

}  // namespace Playtest
