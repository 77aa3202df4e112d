/*
 * Tells `Steer` where each kind of held tool has to go next. A `To...` function looks at the
 * tool's present state and gives one place in the world, or nothing when no work is left, which
 * ends the hold. It is asked again before each stroke, so it keeps no progress of its own. `Using`
 * binds such a function to its tool type and makes a `Solver` of it.
 */
#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "gameplay/progress/item_drag_to_change_scale.h"
#include "gameplay/progress/item_drag_to_split.h"
#include "gameplay/progress/item_hold_to_completed.h"
#include "gameplay/progress/working_tools.h"
#include "gameplay/tools/base_collider_item.h"
#include "gameplay/tools/drag_to_active_object_within_radius.h"
#include "gameplay/tools/pick_then_drop_tool.h"
#include "gameplay/tools/sweeping_tool.h"
#include "tools/playtest/solve/solver.h"
#include "tools/playtest/solve/wield.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

namespace {

using Place = std::optional<Vec2>;

Place PlaceOf(const Object* object) {
    return object ? Place(object->Position()) : std::nullopt;
}

// Where each kind of tool has to go next.

Place ToCarry(PickThenDropTool& tongs) {
    // An infinite radius lifts the tool's own reach, so that things still far away can be headed
    // for.
    constexpr float Anywhere = std::numeric_limits<float>::infinity();
    if (!tongs.CanActiveEffect()) return {};
    if (tongs.CurrentItem()) return PlaceOf(tongs.CanDrop() ? tongs.BoxWithin(Anywhere) : nullptr);
    return PlaceOf(tongs.CanPick() ? tongs.ItemWithin(Anywhere).item : nullptr);
}

Place ToSweep(SweepingTool& tool) {
    for (const Ref<Object>& item : tool.Items()) {
        if (tool.CanActiveEffect() && item && !tool.IsHandled(*item)) return item->Position();
    }
    return {};
}

Place ToShow(DragToActiveObjectWithinRadius& tool) {
    for (const Ref<Object>& target : tool.TargetObjects()) {
        if (tool.CanActiveEffect() && target && !target->IsActive() && !tool.WasShown(target))
            return target->Position();
    }
    return {};
}

// Nothing here remembers a visit: the first enabled target stays the goal until it is disabled or
// destroyed, and only then does the next one get its turn.
Place ToVisit(BaseColliderItem& tool) {
    for (const Ref<Collider>& target : tool.Target()) {
        if (target && target->IsActiveAndEnabled()) return target->Bounds().Center();
    }
    return {};
}

// The goal is the tool's own position, so there is nowhere to travel: where the focus point lies
// there too, the strokes have no length and just keep the finger down.
Place ToHold(ItemHoldToCompleted& tool) {
    return PlaceOf(tool.CanActiveEffect() && !tool.IsCompleted() ? &tool.Self() : nullptr);
}

bool WantsWork(const ItemDragToChangeScale& item) {
    return item.CanChangeScale;
}

bool WantsWork(const ItemDragToSplit& item) {
    return item.CanSplitItem || item.CurrentIndex() >= 0;  // saw on through its pauses
}

// Rubs to and fro without storing a direction. On an item that spans 0 to 4, a focus at 0 is sent
// to 4; from there the farthest point is 0 again.
template <class Tool>
Place ToWork(Tool& tool) {
    for (const auto& item : tool.Items()) {
        if (!item || item->IsCompleted() || !WantsWork(*item)) continue;
        const Place end = FarPointOn(item->Self(), tool.GetFocusPosition(),
                                     [&](Vec2 point) { return tool.ItemAt(point) == item.Get(); });
        if (end) return end;
    }
    return {};
}

template <class Tool, Place (*Next)(Tool&)>
bool Use(Tool& tool) {
    return Steer(tool, [&] { return Next(tool); });
}

// `Next` is a template argument and not a captured value, so the result is a plain function
// pointer, as `SolverTable` needs.
template <class Tool, Place (*Next)(Tool&)>
constexpr Solver Using = ForEach<Tool, Use<Tool, Next>>;

}  // namespace

void AddToolSolvers(SolverTable& solvers) {
    solvers.push_back(Using<PickThenDropTool, ToCarry>);
    solvers.push_back(Using<SweepingTool, ToSweep>);
    solvers.push_back(Using<DragToChangeItemScaleTool, ToWork>);
    solvers.push_back(Using<DragToSplitItemTool, ToWork>);
    solvers.push_back(Using<ItemHoldToCompleted, ToHold>);
    solvers.push_back(Using<BaseColliderItem, ToVisit>);
    solvers.push_back(Using<DragToActiveObjectWithinRadius, ToShow>);
}

}  // namespace Playtest
