/*
 * Plays the parts of a level that have to do with boxes: drags items into them, opens closed ones
 * and unpacks bags. Each solver looks at the present state, makes one move and returns true, or
 * returns false if it finds none. For a step's items, putting away comes before opening, so a box
 * is opened only when no item can be put away as things are. True means that the gesture was made,
 * not that the game accepted it.
 */
#include <algorithm>
#include <vector>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/fades/item_fade_all_other.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/reactions/contact_reactions.h"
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

/// Where the finger passes on its way from `grip` to `end`, on the screen, so that the item keeps clear of
/// what it must not touch: round the side of each such thing that is the shorter way.
std::vector<Vec2> WayOf(const ItemDragIntoBoxController& item, Vec2 grip, Vec2 end) {
    constexpr float Clearance = 0.4f;  // world units
    constexpr int Samples = 40;
    const Camera& camera = *Camera::Main();
    const auto world = [&](Vec2 onScreen) { return Vec2(camera.ScreenToWorldPoint(Vec3(onScreen, 0))); };
    const Collider* body = item.Self().Find<Collider>();
    const Vec2 half = body ? body->Bounds().Size() / 2.f : Vec2(0);

    std::vector<Vec2> way;
    Vec2 from = world(grip);
    const Vec2 to = world(end);
    for (const auto* check : item.Self().FindAll<ItemCheckFailWhenCollide>()) {
        const Collider* area = check->AreaCollideToCheckFail();
        if (!area || !area->IsActiveAndEnabled()) continue;
        // The finger holds the item off its middle; keep that middle out of the area grown by the item's
        // size.
        const Vec2 hold = (body ? body->Bounds().Center() : Vec2(item.Self().Position())) - world(grip);
        Rect keepOut = area->Bounds();
        // For an item 1 unit wide, half is 0.5, so the area grows by 0.9 on its left and right.
        keepOut.min -= half + Clearance;
        keepOut.max += half + Clearance;
        bool crosses = false;
        for (int i = 0; i <= Samples && !crosses; ++i) {
            crosses = keepOut.Contains(glm::mix(from, to, float(i) / Samples) + hold);
        }
        if (!crosses) continue;
        // `keepOut` limits the item's middle, so taking off `hold` gives where the finger must be.
        const float left = keepOut.min.x - hold.x;
        const float right = keepOut.max.x - hold.x;
        // Compares sideways travel only: from 0 to 1 with the sides at -2 and 1.5, left costs 2 +
        // 3 and right 1.5 + 0.5, so it goes right.
        const float x = std::abs(from.x - left) + std::abs(to.x - left) <
                                std::abs(from.x - right) + std::abs(to.x - right)
                            ? left
                            : right;
        const bool upward = to.y > from.y;
        // Beside the near edge first, then the far one, so the item passes along the side of the
        // area.
        const Vec2 first(x, (upward ? keepOut.min.y : keepOut.max.y) - hold.y);
        const Vec2 second(x, (upward ? keepOut.max.y : keepOut.min.y) - hold.y);
        for (const Vec2 corner : {first, second}) {
            const Rect view = camera.View();
            way.push_back(Vec2(camera.WorldToScreenPoint(Vec3(glm::clamp(corner, view.min, view.max), 0))));
        }
        // The next area is checked against the way that is left from here.
        from = second;
    }
    way.push_back(end);
    return way;
}

bool PutAway(ItemDragIntoBoxController& item) {
    if (item.IsInsideBox() || !item.CanDrag() || item.IsGoingHome()) return false;
    const auto grip = ReachablePointOn(item.Self());
    if (!grip) return false;
    for (const auto& box : item.Boxes()) {
        // Asks the item itself which box it would enter, so where boxes overlap, the point is one
        // that picks this box.
        const auto target = FindPointOn(
            box->Self(), [&](Vec2 point) { return item.BoxToEnterAt(Vec3(point, 0)) == box.Get(); });
        if (!target) continue;
        FingerDown(*grip);
        // The way and the offset are worked out once, after the touch has had its frame. The
        // offset is taken off because the drop counts at the item's own point, not at the finger.
        for (const Vec2 point : WayOf(item, *grip, *target - DropOffset(item, *grip))) {
            FingerMove(point, DragSeconds);
        }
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
    // An item out of reach may be shut in the box where it began, so that box is tried and no
    // other.
    if (item.InitialBox() && !ReachablePointOn(item.Self())) return Open(*item.InitialBox());
    return !item.HasOpenBox() &&
           std::ranges::any_of(item.Boxes(), [](const auto& box) { return Open(*box); });
}

bool Tidy(Step_DragSomethingIntoBox& step) {
    const auto items = step.Items();
    // `any_of` stops at the first move made, and every item is tried for putting away before a box
    // is opened for one.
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
    // Inactive bags are included because a closed box may hide them; a bag that can't be tapped
    // has the box around it opened instead.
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

// Puts away the first item it can and gives it 0.6 seconds, 36 frames, to settle. It opens no box,
// so false can also mean that the boxes are closed.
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
