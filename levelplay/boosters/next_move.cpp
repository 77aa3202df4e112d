#include "levelplay/boosters/next_move.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/pen_decal.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/fades/item_fade_all_other.h"
#include "gameplay/fades/item_fade_other_when_collide.h"
#include "gameplay/input/item_roles.h"
#include "gameplay/items/drag_item_out_of_area.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"
#include "gameplay/paint/item_brush.h"
#include "gameplay/paint/item_brush_active_area.h"
#include "gameplay/paint/item_brush_only_paint_when_drop.h"
#include "gameplay/paint/item_paintable_controller.h"
#include "gameplay/paint/sub_item_brush.h"
#include "gameplay/progress/item_drag_to_change_scale.h"
#include "gameplay/progress/item_drag_to_split.h"
#include "gameplay/progress/item_hold_to_completed.h"
#include "gameplay/progress/working_tools.h"
#include "gameplay/rotation/item_drag_to_rotate.h"
#include "gameplay/rotation/item_rotate_to_angle.h"
#include "gameplay/rotation/item_rotate_to_mix.h"
#include "gameplay/steps/box_steps.h"
#include "gameplay/steps/click_steps.h"
#include "gameplay/steps/complete_steps.h"
#include "gameplay/steps/step_drag_something_into_box.h"
#include "gameplay/tools/base_collider_item.h"
#include "gameplay/tools/drag_to_active_object_within_radius.h"
#include "gameplay/tools/pick_then_drop_tool.h"
#include "gameplay/tools/sweeping_tool.h"

namespace Qelta::Game {

using namespace Template::Organization;

namespace {

using Move = std::optional<NextMove>;
using Kind = NextMove::Kind;

constexpr float RubReach = 0.45f;     // world units that a rub goes to each side of its middle
constexpr float TurnArm = 1.2f;       // world units from a pivot to the finger, at least
constexpr float OutClearance = 0.8f;  // world units beyond an area that a thing is taken to
constexpr float ScreenMargin = 0.6f;  // world units that a point keeps from the edge of the screen

Rect View() {
    Rect view = Camera::Main()->View();
    view.min += ScreenMargin;
    view.max -= ScreenMargin;
    return view;
}

bool IsOnScreen(Vec2 point) {
    return View().Contains(point);
}

/// Where a finger would touch the object: the middle of its collider, or its origin.
Vec2 PointOn(const Object& object) {
    const auto* collider = object.Find<Collider>();
    return collider && collider->IsActiveAndEnabled() ? collider->WorldShape().InnerPoint()
                                                      : Vec2(object.Position());
}

Move Tap(Object& thing, Kind kind = Kind::Tap) {
    const Vec2 point = PointOn(thing);
    if (!IsOnScreen(point)) return {};
    return NextMove{kind, Ref(thing), Ref(thing), {point}};
}

/// From where the thing is picked up to `to`, then to and fro about it when `rubs`.
Move Drag(Object& thing, Object& goal, Vec2 grip, Vec2 to, bool rubs) {
    if (!IsOnScreen(grip)) return {};
    const Rect view = View();
    to = glm::clamp(to, view.min, view.max);
    std::vector<Vec2> way = {grip, to};
    if (rubs) {
        for (const float side : {-1.f, 1.f, -1.f, 0.f}) way.push_back(to + Vec2(side * RubReach, 0));
    }
    return NextMove{Kind::Drag, Ref(thing), Ref(goal), std::move(way)};
}

/// A tool is held anywhere, and works at its focus point: the finger goes where that brings the focus to
/// `place`.
Move Steer(DragTool& tool, Object& goal, Vec2 place, bool rubs) {
    if (!tool.GetItemDrag().CanDrag() || tool.GetItemDrag().IsGoingHome()) return {};
    const Vec2 grip = PointOn(tool.Self());
    return Drag(tool.Self(), goal, grip, place + grip - Vec2(tool.GetFocusPosition()), rubs);
}

template <class T, Move (*Find)(T&)>
Move First() {
    for (T* component : FindAllInWorld<T>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (Move move = Find(*component)) return move;
    }
    return {};
}

// Taps.

template <class Step>
Move TapTarget(Step& step) {
    for (const auto& target : step.Targets()) {
        if (target.IsDone() || !target.Goj) continue;
        const auto* tappable = target.Goj->template Find<IItemFingerTap>();
        if (!tappable || !tappable->IsEnable()) continue;
        if (Move move = Tap(*target.Goj)) return move;
    }
    return {};
}

/// A fade that a tap on its own object starts.
Move TapToFade(FadeStatus& status) {
    const auto* tappable = status.Self().Find<IItemFingerTap>();
    if (!status.IsEnableFadeOther() || !status.HasWaitingTarget() || !tappable || !tappable->IsEnable())
        return {};
    return Tap(status.Self());
}

// Tools.

Move ToCarry(PickThenDropTool& tongs) {
    constexpr float Anywhere = std::numeric_limits<float>::infinity();
    if (!tongs.CanActiveEffect()) return {};
    Object* goal = tongs.CurrentItem() ? (tongs.CanDrop() ? tongs.BoxWithin(Anywhere) : nullptr)
                                       : (tongs.CanPick() ? tongs.ItemWithin(Anywhere).item : nullptr);
    return goal ? Steer(tongs, *goal, PointOn(*goal), false) : std::nullopt;
}

Move ToSweep(SweepingTool& tool) {
    if (!tool.CanActiveEffect()) return {};
    for (const Ref<Object>& item : tool.Items()) {
        if (item && item->IsActiveInHierarchy() && !tool.IsHandled(*item))
            return Steer(tool, *item, PointOn(*item), true);
    }
    return {};
}

Move ToShow(DragToActiveObjectWithinRadius& tool) {
    if (!tool.CanActiveEffect()) return {};
    for (const Ref<Object>& target : tool.TargetObjects()) {
        if (target && !target->IsActive() && !tool.WasShown(target))
            return Steer(tool, *target, Vec2(target->Position()), false);
    }
    return {};
}

Move ToVisit(BaseColliderItem& tool) {
    for (const Ref<Collider>& target : tool.Target()) {
        if (target && target->IsActiveAndEnabled())
            return Steer(tool, target->Self(), target->Bounds().Center(), false);
    }
    return {};
}

Move ToHold(ItemHoldToCompleted& tool) {
    if (!tool.CanActiveEffect() || tool.IsCompleted() || !tool.GetItemDrag().CanDrag()) return {};
    return Tap(tool.Self(), Kind::Hold);
}

bool WantsWork(const ItemDragToChangeScale& item) {
    return item.CanChangeScale;
}

bool WantsWork(const ItemDragToSplit& item) {
    return item.CanSplitItem || item.CurrentIndex() >= 0;  // on through its pauses
}

/// A knife or a rolling pin goes over its item, and back.
template <class Tool>
Move ToWork(Tool& tool) {
    for (const auto& item : tool.Items()) {
        if (item && !item->IsCompleted() && WantsWork(*item))
            return Steer(tool, item->Self(), PointOn(item->Self()), true);
    }
    return {};
}

// Wiping: a held thing that fades what it touches.

Move Wipe(FadeStatus& status, const Collider* goal) {
    auto* item = status.Self().FindInParents<ItemDrag>();
    if (!goal || !goal->IsActiveAndEnabled() || !item || !item->CanDrag() || item->IsGoingHome()) return {};
    // The finger holds the thing; what touches is the status's own collider, which may lie off its middle.
    const Vec2 grip = PointOn(item->Self());
    const Vec2 touch = PointOn(status.Self());
    return Drag(item->Self(), goal->Self(), grip, goal->WorldShape().InnerPoint() + grip - touch, true);
}

template <class Status>
Move WipeTargets(Status& status) {
    if (!status.IsEnableFadeOther() || !status.IsCheckCollide()) return {};
    for (const auto& target : status.Targets()) {
        if (target.IsAnimRuned || !target.SpriteRenderer) continue;
        if (Move move = Wipe(status, target.SpriteRenderer->Self().template Find<Collider>())) return move;
    }
    return {};
}

Move WipeArea(ItemFadeAllOtherWhenCollide& status) {
    return status.IsEnableFadeOther() && status.HasWaitingTarget() ? Wipe(status, status.AreaCollide())
                                                                   : std::nullopt;
}

Move WipeOver(ItemFadeAllOtherWhenCollideNDragContinuos& status) {
    const bool isDone = std::ranges::all_of(status.Targets(), &TargetFader::FadeTarget::IsCompleted);
    return status.IsEnableFadeOther() && !isDone ? Wipe(status, status.AreaCollider()) : std::nullopt;
}

// Turning.

/// Down on the thing, and round its pivot by `sweep` degrees (anticlockwise for more than 0).
Move Turn(Component& user, float sweep) {
    constexpr float DegreesApart = 22.5f;  // between the points of the way
    const auto& item = user.Sibling<ItemDragToRotate>();
    if (!item.IsEnabled() || !item.CanDrag() || item.RotateSpeed() == 0) return {};
    const Vec2 pivot = item.Self().Position();
    const Vec2 grip = PointOn(item.Self());
    Vec2 arm = grip - pivot;
    const float reach = std::max(glm::length(arm), TurnArm);
    arm = reach * (glm::length(arm) > 0.01f ? glm::normalize(arm) : Vec2(1, 0));
    if (!IsOnScreen(grip)) return {};
    std::vector<Vec2> way = {grip};
    const float start = std::atan2(arm.y, arm.x);
    const int points = std::max(2, static_cast<int>(std::abs(sweep) / DegreesApart));
    for (int i = 0; i <= points; ++i) {
        const float angle = start + Radians(sweep) * static_cast<float>(i) / static_cast<float>(points);
        way.push_back(pivot + reach * Vec2(std::cos(angle), std::sin(angle)));
    }
    return NextMove{Kind::Drag, Ref(item.Self()), Ref(item.Self()), std::move(way)};
}

Move TurnToAngle(ItemRotateToAngle& item) {
    constexpr float LeastSweep = 20;  // degrees of the finger, enough to be seen
    constexpr float MostSweep = 300;
    if (item.IsCompleted()) return {};
    // The short way, which is the only one where the turn is held within limits below a half turn; the
    // finger sweeps as far as that turns the thing.
    const float toAim = DeltaAngle(item.Self().EulerAngles().z, item.TargetAngle());
    const float sweep = toAim / item.Sibling<ItemDragToRotate>().RotateSpeed();
    return Turn(item, std::copysign(std::clamp(std::abs(sweep), LeastSweep, MostSweep), sweep));
}

Move Stir(ItemRotateToMix& mix) {
    constexpr float StirSweep = 270;
    return mix.IsCompleted() ? std::nullopt : Turn(mix, StirSweep);
}

// Painting.

using Status = ItemPaintableController::PaintStatus;

Status AimOf(const Brush& brush) {
    return brush.GetPaintMode() == PaintControl::PaintMode::Erase ? Status::Erased : Status::Original;
}

bool WantsPaint(const ItemPaintableController* item, Status aim, bool mayStart) {
    const ChangeCounter* counter = item ? item->GetChangeCounter() : nullptr;
    return item && item->IsActiveAndEnabled() && item->Status() != aim && counter &&
           counter->TotalCount() > 0 && (mayStart || item->IsPaintEnable());
}

/// The first picture that the brush, or one of its sub brushes, still has work on.
ItemPaintableController* WorkOf(const ItemBrush& brush) {
    const bool mayStart = brush.CanEnableItemPaintableWhenBeginDrag;
    for (const Ref<ItemPaintableController>& item : brush.ItemsPaintable()) {
        if (WantsPaint(item.Get(), AimOf(brush), mayStart)) return item.Get();
    }
    for (const SubItemBrush* sub : brush.Self().FindAllInChildren<SubItemBrush>()) {
        const PenDecal* decal = sub->PaintDecal();
        if (!decal) continue;
        const bool paintsBack = decal->GetBlendMode().Blend == PenDecal::ReplaceWithSourceBlend;
        if (WantsPaint(sub->ItemPaintable(), paintsBack ? Status::Original : Status::Erased, mayStart))
            return sub->ItemPaintable();
    }
    return nullptr;
}

Move Paint(ItemBrush& brush) {
    auto* drag = brush.Self().Find<ItemDrag>();
    ItemPaintableController* picture = WorkOf(brush);
    if (!drag || !drag->CanDrag() || drag->IsGoingHome() || !picture) return {};
    const Vec2 grip = PointOn(brush.Self());
    const Vec2 tip = brush.PaintPoint() ? Vec2(brush.PaintPoint()->Position()) : grip;
    // A brush that is kept off until it enters an area is shown there first.
    if (const auto* gate = brush.Self().Find<ItemBrushActiveArea>(); gate && !gate->IsActive()) {
        for (const Ref<Collider>& area : gate->AreaColliders()) {
            if (area && area->IsActiveAndEnabled())
                return Drag(brush.Self(), area->Self(), grip,
                            area->Bounds().Center() + grip - Vec2(gate->GetFocusPosition()), false);
        }
    }
    return Drag(brush.Self(), picture->Self(), grip, PointOn(picture->Self()) + grip - tip, true);
}

Move Stamp(ItemBrushOnlyPaintWhenDrop& stamp) {
    if (!stamp.CanActiveEffect() || !stamp.CanDrag() || stamp.IsGoingHome()) return {};
    for (const Ref<ItemPaintableController>& item : stamp.ItemsPaintable()) {
        if (!WantsPaint(item.Get(), AimOf(stamp), true)) continue;
        const Vec2 grip = PointOn(stamp.Self());
        const Vec2 tip = stamp.PaintPoint() ? Vec2(stamp.PaintPoint()->Position()) : grip;
        return Drag(stamp.Self(), item->Self(), grip, PointOn(item->Self()) + grip - tip, false);
    }
    return {};
}

// Taking things out.

/// The nearest point on the screen that lies beyond the area on one of its four sides, level with `from`.
std::optional<Vec2> OutOf(const Rect& area, Vec2 from) {
    const std::array<Vec2, 4> exits = {
        Vec2(area.min.x - OutClearance, from.y), Vec2(area.max.x + OutClearance, from.y),
        Vec2(from.x, area.min.y - OutClearance), Vec2(from.x, area.max.y + OutClearance)};
    std::optional<Vec2> nearest;
    for (const Vec2 exit : exits) {
        if (IsOnScreen(exit) && (!nearest || glm::distance(exit, from) < glm::distance(*nearest, from)))
            nearest = exit;
    }
    return nearest;
}

/// Takes the thing out of `area`: its box's, or else its own.
Move TakeOut(ItemDrag& item, const Collider* area) {
    if (!item.CanDrag() || item.IsGoingHome() || !item.Self().IsActiveInHierarchy()) return {};
    const Vec2 grip = PointOn(item.Self());
    const auto* own = item.Self().Find<Collider>();
    Rect from = area ? area->Bounds() : own ? own->Bounds() : Rect::Around(grip, Vec2(0));
    if (own && area) {
        // The thing itself has to clear the area.
        from.min -= own->Bounds().Size() / 2.f;
        from.max += own->Bounds().Size() / 2.f;
    }
    const auto exit = OutOf(from, grip);
    return exit ? Drag(item.Self(), item.Self(), grip, *exit, false) : std::nullopt;
}

const Collider* BoxAreaOf(const ItemDragIntoBoxController& item) {
    const BoxController* box = item.IsInsideBox() ? item.Box() : nullptr;
    return box ? box->Self().Find<Collider>() : nullptr;
}

Move TakeOutOfBox(Step_DragSomethingOutOfBox& step) {
    for (const bool inBoxFirst : {true, false}) {
        for (const auto& item : step.Items()) {
            if (!item || (inBoxFirst && !item->IsInsideBox())) continue;
            if (Move move = TakeOut(*item, BoxAreaOf(*item))) return move;
        }
    }
    return {};
}

Move ThrowAway(Step_ThrowAllItemWhenDropOutsideBox& step) {
    for (const auto& item : step.Items()) {
        if (!item || item->IsComplete()) continue;
        auto& drag = item->template Sibling<ItemDragIntoBoxController>();
        if (Move move = TakeOut(drag, BoxAreaOf(drag))) return move;
    }
    return {};
}

Move ClearAway(DragItemOutOfArea& item) {
    auto* drag = item.Self().Find<ItemDrag>();
    return !item.IsRemoved() && drag ? TakeOut(*drag, item.AreaCollider()) : std::nullopt;
}

Move ClearAll(Step_DragToRemoveSomething& step) {
    for (const auto& item : step.Items()) {
        if (Move move = item ? ClearAway(*item) : std::nullopt) return move;
    }
    return {};
}

Move ClearStatuses(Step_CompleteAllItem& step) {
    for (const Ref<IItemStatus>& status : step.Statuses()) {
        auto* item =
            status && !status->IsCompleted() ? status->ThisGameObject().Find<DragItemOutOfArea>() : nullptr;
        if (Move move = item ? ClearAway(*item) : std::nullopt) return move;
    }
    return {};
}

// Opening: what a thing waits in, or for.

/// A tap on a door, a handle or a seal of a closed box.
Move Open(BoxController& box) {
    if (box.IsOpen() || !box.Self().IsActiveInHierarchy()) return {};
    for (IItemFingerTap* part : box.Self().FindAllInChildren<IItemFingerTap>()) {
        if (!part->IsEnable()) continue;
        if (Move move = Tap(part->ThisGameObject())) return move;
    }
    return {};
}

/// The box that it lies shut in, or the boxes that it could go to, all of them shut.
Move OpenBoxFor(const ItemDragIntoBoxController& item) {
    if (item.IsInsideBox() || !item.CanDropIntoBox || !item.Self().IsActiveInHierarchy()) return {};
    if (BoxController* home = item.InitialBox(); home && home->IsClose()) return Open(*home);
    if (item.HasOpenBox()) return {};
    for (const Ref<BoxController>& box : item.Boxes()) {
        if (Move move = box ? Open(*box) : std::nullopt) return move;
    }
    return {};
}

Move OpenBoxes(Step_DragSomethingIntoBox& step) {
    for (const ItemDragIntoBoxController* item : step.Items()) {
        if (Move move = OpenBoxFor(*item)) return move;
    }
    return {};
}

Move OpenCollected(Step_BoxControllerCollectItem& step) {
    for (const auto& item : step.Items()) {
        if (Move move = item ? OpenBoxFor(*item) : std::nullopt) return move;
    }
    return {};
}

/// A bag that still holds things is tapped to throw them out, once what wraps it is open.
Move Unpack(BagThrowItemController& bag) {
    if (bag.Items().empty()) return {};
    if (bag.IsEnable()) {
        if (Move move = Tap(bag.Self())) return move;
    }
    auto* wrapping = bag.Self().FindInParents<BoxController>();
    return wrapping ? Open(*wrapping) : std::nullopt;
}

}  // namespace

std::optional<NextMove> FindNextMove() {
    using Finder = Move (*)();
    static constexpr Finder Finders[] = {
        First<PickThenDropTool, ToCarry>,
        First<SweepingTool, ToSweep>,
        First<DragToChangeItemScaleTool, ToWork<DragToChangeItemScaleTool>>,
        First<DragToSplitItemTool, ToWork<DragToSplitItemTool>>,
        First<ItemHoldToCompleted, ToHold>,
        First<BaseColliderItem, ToVisit>,
        First<DragToActiveObjectWithinRadius, ToShow>,
        First<ItemFadeOtherWhenCollide, WipeTargets<ItemFadeOtherWhenCollide>>,
        First<ItemFadeOtherWhenCollideWithMultiTaget, WipeTargets<ItemFadeOtherWhenCollideWithMultiTaget>>,
        First<ItemFadeAllOtherWhenCollide, WipeArea>,
        First<ItemFadeAllOtherWhenCollideNDragContinuos, WipeOver>,
        First<FadeStatus, TapToFade>,
        First<ItemRotateToAngle, TurnToAngle>,
        First<ItemRotateToMix, Stir>,
        First<ItemBrush, Paint>,
        First<ItemBrushOnlyPaintWhenDrop, Stamp>,
        First<Step_ClickSomething, TapTarget<Step_ClickSomething>>,
        First<Step_ClickOneItemInGroup, TapTarget<Step_ClickOneItemInGroup>>,
        First<Step_DragSomethingOutOfBox, TakeOutOfBox>,
        First<Step_ThrowAllItemWhenDropOutsideBox, ThrowAway>,
        First<Step_DragToRemoveSomething, ClearAll>,
        First<Step_CompleteAllItem, ClearStatuses>,
        First<Step_DragSomethingIntoBox, OpenBoxes>,
        First<Step_BoxControllerCollectItem, OpenCollected>,
        First<BagThrowItemController, Unpack>,
    };
    if (!Camera::Main()) return {};
    for (const Finder find : Finders) {
        if (Move move = find()) return move;
    }
    return {};
}

}  // namespace Qelta::Game
