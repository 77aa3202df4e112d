#include <algorithm>

#include "engine/draw/camera.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/fades/item_fade_all_other.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/steps/box_steps.h"
#include "gameplay/steps/step_drag_something_into_box.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/solve/aim.h"
#include "tools/playtest/solve/solver.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

namespace {

constexpr double DragSeconds = 0.2;
constexpr double SettleSeconds = 0.6;  // for a flight or a door

bool PutAway(ItemDragIntoBoxController& item) {
    if (item.IsInsideBox() || !item.CanDrag() || item.IsGoingHome()) return false;
    const auto grip = ReachablePointOn(item.Self());
    if (!grip) return false;
    for (const auto& box : item.Boxes()) {
        const auto target = FindPointOn(
            box->Self(), [&](Vec2 point) { return item.BoxToEnterAt(Vec3(point, 0)) == box.Get(); });
        if (!target) continue;
        FingerDown(*grip);
        FingerMove(*target - DropOffset(item, *grip), DragSeconds);
        FingerUp();
        return true;
    }
    return false;
}

/// Taps a door, a handle or a seal of a closed box.
bool Open(BoxController& box) {
    if (box.IsOpen()) return false;
    const auto tap = [](const IItemFingerTap* part) {
        return part->IsEnable() && TryTap(part->ThisGameObject());
    };
    if (!std::ranges::any_of(box.Self().FindAllInChildren<IItemFingerTap>(), tap)) return false;
    RunSeconds(SettleSeconds);
    return true;
}

bool OpenBoxFor(const ItemDragIntoBoxController& item) {
    if (item.IsInsideBox() || !item.CanDropIntoBox || !item.Self().IsActiveInHierarchy()) return false;
    if (item.InitialBox() && !ReachablePointOn(item.Self())) return Open(*item.InitialBox());
    return !item.HasOpenBox() &&
           std::ranges::any_of(item.Boxes(), [](const auto& box) { return Open(*box); });
}

bool Tidy(Step_DragSomethingIntoBox& step) {
    const auto items = step.Items();
    return std::ranges::any_of(items, [](auto* item) { return PutAway(*item); }) ||
           std::ranges::any_of(items, [](auto* item) { return OpenBoxFor(*item); });
}

bool Collect(Step_BoxControllerCollectItem& step) {
    const auto& items = step.Items();
    return std::ranges::any_of(items, [](const auto& item) { return item && PutAway(*item); }) ||
           std::ranges::any_of(items, [](const auto& item) { return item && OpenBoxFor(*item); });
}

bool DropToFade(ItemFadeAllOtherWhenDropIntoBox& fade) {
    return fade.IsEnableFadeOther() && fade.HasWaitingTarget() &&
           PutAway(fade.Sibling<ItemDragIntoBoxController>());
}

bool Unpack() {
    for (BagThrowItemController* bag : FindAllInWorld<BagThrowItemController>(Inactive::Include)) {
        if (bag->Items().empty()) continue;
        if (TryTap(bag->Self())) {
            RunSeconds(SettleSeconds);
            return true;
        }
        auto* wrapping = bag->Self().FindInParents<BoxController>();
        if (wrapping && Open(*wrapping)) return true;
    }
    return false;
}

}  // namespace

bool PutAwayOne() {
    for (Step_DragSomethingIntoBox* step : FindAllInWorld<Step_DragSomethingIntoBox>()) {
        if (!step->IsActiveAndEnabled()) continue;
        for (auto* item : step->Items()) {
            if (PutAway(*item)) {
                RunSeconds(SettleSeconds);
                return true;
            }
        }
    }
    return false;
}

void AddBoxSolvers(SolverTable& solvers) {
    solvers.push_back(ForEach<Step_DragSomethingIntoBox, Tidy>);
    solvers.push_back(ForEach<Step_BoxControllerCollectItem, Collect>);
    solvers.push_back(ForEach<ItemFadeAllOtherWhenDropIntoBox, DropToFade>);
    solvers.push_back(Unpack);
}

}  // namespace Playtest
