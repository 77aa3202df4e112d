/*
 * Moves brushes and stamps over the pictures that they still have to erase or bring back. `Paint`
 * lists a brush's pictures with `WorkOf` and hands `Wield` a guide that answers from the state of
 * the moment: first the way to an area that the brush must enter, then the way to the nearest
 * unfinished point, and at the end a tiny stroke before the release. `Stamp` shares the search in
 * `NextSpot` but makes a single drag and drop. Each call makes at most one such move, and gives
 * true once it has touched the screen.
 */
#include <limits>
#include <vector>

#include "engine/draw/camera.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/paintable_texture.h"
#include "engine/paint/pen_decal.h"
#include "engine/physics/collider.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/paint/item_brush.h"
#include "gameplay/paint/item_brush_active_area.h"
#include "gameplay/paint/item_brush_only_paint_when_drop.h"
#include "gameplay/paint/item_paintable_controller.h"
#include "gameplay/paint/sub_item_brush.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/solve/aim.h"
#include "tools/playtest/solve/solver.h"
#include "tools/playtest/solve/wield.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

namespace {

using Status = ItemPaintableController::PaintStatus;

// Counted in the texture's own pixels, from half a step in: 3, 9, 15 and so on. A picture of 100
// by 100 is read at 17 by 17 points instead of 10,000, at the price that a leftover patch between
// the points goes unseen.
constexpr int SearchStep = 6;  // pixels between the points looked at

/// Where the brush's strokes lead a picture.
Status AimOf(const Brush& brush) {
    return brush.GetPaintMode() == PaintControl::PaintMode::Erase ? Status::Erased : Status::Original;
}

// Asks for the recorded status, not the measured one, so a picture that is painted far enough but
// not yet judged still counts as work. Painting must be on for the picture already, unless the
// brush's flag lifts that condition.
bool WantsPaint(const ItemBrush& brush, const ItemPaintableController& item, Status aim) {
    const ChangeCounter* counter = item.GetChangeCounter();
    return item.IsActiveAndEnabled() && item.Status() != aim && counter && counter->TotalCount() > 0 &&
           (brush.CanEnableItemPaintableWhenBeginDrag || item.IsPaintEnable());
}

/// The nearest point of the picture, on the screen, that still waits for the brush.
std::optional<Vec2> NextSpot(Status aim, const ItemPaintableController& item, Vec2 from) {
    const PaintableTexture& texture = *item.GetPaintableTexture();
    const Rect view = Camera::Main()->View();
    const auto source = texture.Source().Pixels();
    const auto current = texture.Current().Pixels();
    const PixelSize size = texture.Size();
    std::optional<Vec2> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int y = SearchStep / 2; y < size.y; y += SearchStep) {
        for (int x = SearchStep / 2; x < size.x; x += SearchStep) {
            const size_t i = static_cast<size_t>(y) * size.x + x;
            // A point waits while its alpha is off the goal by more than half of the source's
            // alpha. With a source of 200 and erasing, 101 still waits (202 > 200) and 100 is
            // done; bringing back, 99 waits and 100 is done. Points whose source alpha is below
            // 128 are passed over, so faint edges never hold up the work.
            const int wanted = aim == Status::Erased ? 0 : source[i].a;
            if (source[i].a < 128 || 2 * std::abs(current[i].a - wanted) <= source[i].a) continue;
            const Vec2 point = texture.ToWorld(Vec2(x, y) + 0.5f);
            const float distance = glm::distance(point, from);
            // Points outside the camera's view don't count, as the finger can't bring the brush
            // there. A picture wholly out of view therefore gives no spot.
            if (distance < nearestDistance && view.Contains(point)) {
                nearest = point;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

/// A picture that the brush works on, what it leads it to, and where on the brush that happens.
struct Work {
    Ref<ItemPaintableController> item;
    Status aim;
    const Object* point;
};

/// The brush's own pictures, and those of its sub brushes, each with a pen of its own.
std::vector<Work> WorkOf(const ItemBrush& brush) {
    std::vector<Work> work;
    for (const Ref<ItemPaintableController>& item : brush.ItemsPaintable()) {
        work.push_back({item, AimOf(brush), brush.PaintPoint()});
    }
    for (const SubItemBrush* sub : brush.Self().FindAllInChildren<SubItemBrush>()) {
        const PenDecal* decal = sub->PaintDecal();
        if (!sub->ItemPaintable() || !decal) continue;
        // A sub brush's goal is read from its pen's blend, not from a paint mode: replacing with
        // the source brings the picture back, and any other blend counts as erasing.
        const bool paintsBack = decal->GetBlendMode().Blend == PenDecal::ReplaceWithSourceBlend;
        work.push_back({Ref(*sub->ItemPaintable()), paintsBack ? Status::Original : Status::Erased,
                        sub->PaintPoint() ? sub->PaintPoint() : brush.PaintPoint()});
    }
    return work;
}

/// Where a brush that is kept off until it enters an area still has to go first, if anywhere.
std::optional<Vec2> GateOf(const ItemBrush& brush) {
    const auto* gate = brush.Self().Find<ItemBrushActiveArea>();
    if (!gate || gate->IsActive()) return {};
    for (const Ref<Collider>& area : gate->AreaColliders()) {
        if (area && area->IsActiveAndEnabled()) return area->Bounds().Center();
    }
    // With no enabled area to go to, the answer is the same as for an open gate, and the guide
    // goes straight on to the picture.
    return {};
}

bool Paint(ItemBrush& brush) {
    auto* itemDrag = brush.Self().Find<ItemDrag>();
    if (!itemDrag) return false;
    // The gate and the paint are measured from different points of the brush: this one from the
    // gate's focus, `focus` below from the paint point. Both read the brush at each call, which
    // holds only because `Wield` stops asking once the brush is gone.
    const auto gateFocus = [&] {
        const auto* gate = brush.Self().Find<ItemBrushActiveArea>();
        return Vec2(gate ? gate->GetFocusPosition() : brush.Self().Position());
    };
    for (const Work& work : WorkOf(brush)) {
        if (!work.item || !WantsPaint(brush, *work.item, work.aim)) continue;
        const Status aim = work.aim;
        const Object* point = work.point;
        const auto focus = [&] { return Vec2(point ? point->Position() : brush.Self().Position()); };
        const Ref<ItemPaintableController> painted = work.item;
        // Once enough is done, one more pick-up and release has it judged.
        bool isJudged = false;
        // `Wield` asks once before it touches, and that call counts for `isJudged` too. If enough
        // is painted from the start, the first answer only gets the brush picked up, and the
        // second, being empty, lets it go at once. If it becomes enough during the strokes, one
        // stroke of 0.01 follows and then the release.
        const bool hasMoved = Wield(brush, *itemDrag, [&]() -> std::optional<Vec2> {
            if (const auto gate = GateOf(brush)) return *gate - gateFocus();
            if (!painted || painted->MeasuredStatus() == aim) {
                if (std::exchange(isJudged, true)) return {};
                return Vec2(0.01f, 0);
            }
            const auto spot = NextSpot(aim, *painted, focus());
            if (!spot) return {};
            return *spot - focus();
        });
        // False means that nothing was touched, for instance because no waiting point is in view,
        // so the next picture may still be tried in this call.
        if (hasMoved) return true;
    }
    return false;
}

/// Lets a stamping item go over the part of a picture that still waits for it, nearest the picture's middle.
bool Stamp(ItemBrushOnlyPaintWhenDrop& stamp) {
    if (!stamp.CanActiveEffect() || !stamp.CanDrag() || stamp.IsDragging() || stamp.IsGoingHome())
        return false;
    const Status aim = AimOf(stamp);
    for (const Ref<ItemPaintableController>& item : stamp.ItemsPaintable()) {
        const ChangeCounter* counter = item ? item->GetChangeCounter() : nullptr;
        if (!counter || counter->TotalCount() == 0 || item->Status() == aim) continue;
        const auto spot = NextSpot(aim, *item, Vec2(item->Self().Position()));
        const auto grip = ReachablePointOn(stamp.Self());
        if (!spot || !grip) continue;
        const Camera& camera = *Camera::Main();
        const Vec2 tip =
            stamp.PaintPoint() ? Vec2(stamp.PaintPoint()->Position()) : Vec2(stamp.Self().Position());
        const Vec2 gripInWorld = camera.ScreenToWorldPoint(*grip);
        FingerDown(*grip);
        // The finger holds the grip, but the tip has to land on the spot, so the distance between
        // the two is kept. With the tip at (1, 2), the grip at (1, 1) and the spot at (4, 2), the
        // finger goes to (4, 1).
        FingerMove(camera.WorldToScreenPoint(Vec3(*spot - tip + gripInWorld, 0)), 0.3);
        FingerUp();
        RunSeconds(1.2);
        return true;
    }
    return false;
}

}  // namespace

void AddPaintSolvers(SolverTable& solvers) {
    solvers.push_back(ForEach<ItemBrush, Paint>);
    solvers.push_back(ForEach<ItemBrushOnlyPaintWhenDrop, Stamp>);
}

}  // namespace Playtest
