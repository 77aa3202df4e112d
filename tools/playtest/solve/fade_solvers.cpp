/*
 * Clears what a level fades out, by wiping or by a tap. Each way of wiping has a function that
 * reads the fade's state and gives the next stroke, the world offset by which the held collider
 * should move, or nothing if there is none to make. `Wipe` finds the item that carries the fade
 * and hands `Wield` a function that asks for a stroke, so each answer follows from where things
 * stand by then.
 */
#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "gameplay/fades/item_fade_all_other.h"
#include "gameplay/fades/item_fade_other_when_collide.h"
#include "gameplay/input/item_roles.h"
#include "gameplay/items/item_drag.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/solve/aim.h"
#include "tools/playtest/solve/solver.h"
#include "tools/playtest/solve/wield.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

namespace {

using FadeTarget = TargetFader::FadeTarget;
using Stroke = std::optional<Vec2>;

Vec2 MiddleOf(const Collider& collider) {
    // The centre of the bounds could lie outside a bent or hollow shape.
    return collider.WorldShape().InnerPoint();
}

/// Toward a new contact. One that is there already has to end first.
Stroke ToTouch(const Collider& held, const Collider* goal) {
    if (!goal || !goal->IsActiveAndEnabled()) return {};
    if (!held.Overlaps(*goal)) return MiddleOf(*goal) - MiddleOf(held);
    const float height = held.Bounds().Size().y + goal->Bounds().Size().y;
    // Both heights together are enough to part the two: with 1 and 2 units it moves 3. It goes
    // down from a goal in the upper half of the view and up otherwise, and once they are apart the
    // next stroke leads back to a new contact.
    return Vec2(0, MiddleOf(*goal).y > Camera::Main()->View().Center().y ? -height : height);
}

template <class Status>
Stroke ToEachTarget(Status& status, const Collider& held) {
    for (const FadeTarget& target : status.Targets()) {
        // Takes the first target in the list that still needs a contact; one whose collider is
        // missing or off gives no stroke, and the search goes on.
        if (!status.IsCheckCollide() || target.IsAnimRuned || !target.SpriteRenderer) continue;
        if (const Stroke stroke = ToTouch(held, target.SpriteRenderer->Self().Find<Collider>()))
            return stroke;
    }
    return {};
}

Stroke ToArea(ItemFadeAllOtherWhenCollide& status, const Collider& held) {
    return ToTouch(held, status.HasWaitingTarget() ? status.AreaCollide() : nullptr);
}

Stroke OverArea(ItemFadeAllOtherWhenCollideNDragContinuos& status, const Collider& held) {
    const Collider* area = status.AreaCollider();
    // An empty list of targets counts as completed too.
    if (!area || std::ranges::all_of(status.Targets(), &FadeTarget::IsCompleted)) return {};
    // Measured from where the held collider is now, so repeated strokes sweep to and fro over the
    // area.
    const auto end =
        FarPointOn(area->Self(), MiddleOf(held), [&](Vec2 point) { return area->Contains(point); });
    return end ? Stroke(*end - MiddleOf(held)) : std::nullopt;
}

template <class Status, Stroke (*Next)(Status&, const Collider&)>
bool Wipe(Status& status) {
    auto* item = status.Self().template FindInParents<ItemDrag>();
    return item && Wield(status, *item, [&] {
               return status.IsEnableFadeOther() ? Next(status, status.template Sibling<Collider>())
                                                 : std::nullopt;
           });
}

/// A fade that a tap on its own object starts, such as icicles to knock off.
bool TapToFade(FadeStatus& status) {
    constexpr double SettleSeconds = 0.3;
    const auto* tappable = status.Self().Find<IItemFingerTap>();
    // The tap stands last because it acts: `TryTap` touches the object and runs frames, so the
    // other checks have to pass first.
    if (!status.IsEnableFadeOther() || !status.HasWaitingTarget() || !tappable || !tappable->IsEnable() ||
        !TryTap(status.Self()))
        return false;
    RunSeconds(SettleSeconds);
    return true;
}

template <class Status, Stroke (*Next)(Status&, const Collider&)>
constexpr Solver Wiping = ForEach<Status, Wipe<Status, Next>>;

}  // namespace

void AddFadeSolvers(SolverTable& solvers) {
    solvers.push_back(Wiping<ItemFadeOtherWhenCollide, ToEachTarget>);
    solvers.push_back(Wiping<ItemFadeOtherWhenCollideWithMultiTaget, ToEachTarget>);
    solvers.push_back(Wiping<ItemFadeAllOtherWhenCollide, ToArea>);
    solvers.push_back(Wiping<ItemFadeAllOtherWhenCollideNDragContinuos, OverArea>);
    solvers.push_back(ForEach<FadeStatus, TapToFade>);
}

}  // namespace Playtest
