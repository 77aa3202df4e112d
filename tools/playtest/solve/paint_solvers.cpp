#include <limits>

#include "engine/draw/camera.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/paintable_texture.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/paint/item_brush.h"
#include "gameplay/paint/item_paintable_controller.h"
#include "tools/playtest/solve/solver.h"
#include "tools/playtest/solve/wield.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

namespace {

using Status = ItemPaintableController::PaintStatus;

constexpr int SearchStep = 6;  // pixels between the points looked at

/// Where the brush's strokes lead a picture.
Status AimOf(const Brush& brush) {
    return brush.GetPaintMode() == PaintControl::PaintMode::Erase ? Status::Erased : Status::Original;
}

bool WantsPaint(const ItemBrush& brush, const ItemPaintableController& item) {
    const ChangeCounter* counter = item.GetChangeCounter();
    return item.IsActiveAndEnabled() && item.Status() != AimOf(brush) && counter &&
           counter->TotalCount() > 0 && (brush.CanEnableItemPaintableWhenBeginDrag || item.IsPaintEnable());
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
            const int wanted = aim == Status::Erased ? 0 : source[i].a;
            if (source[i].a < 128 || 2 * std::abs(current[i].a - wanted) <= source[i].a) continue;
            const Vec2 point = texture.ToWorld(Vec2(x, y) + 0.5f);
            const float distance = glm::distance(point, from);
            if (distance < nearestDistance && view.Contains(point)) {
                nearest = point;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

bool Paint(ItemBrush& brush) {
    auto* itemDrag = brush.Self().Find<ItemDrag>();
    if (!itemDrag) return false;
    const Status aim = AimOf(brush);
    const auto focus = [&] {
        return Vec2(brush.PaintPoint() ? brush.PaintPoint()->Position() : brush.Self().Position());
    };
    for (const Ref<ItemPaintableController>& item : brush.ItemsPaintable()) {
        if (!item || !WantsPaint(brush, *item)) continue;
        const Ref<ItemPaintableController> painted = item;
        // Once enough is done, one more pick-up and release has it judged.
        bool isJudged = false;
        const bool hasMoved = Wield(brush, *itemDrag, [&]() -> std::optional<Vec2> {
            if (!painted || painted->MeasuredStatus() == aim) {
                if (std::exchange(isJudged, true)) return {};
                return Vec2(0.01f, 0);
            }
            const auto spot = NextSpot(aim, *painted, focus());
            if (!spot) return {};
            return *spot - focus();
        });
        if (hasMoved) return true;
    }
    return false;
}

}  // namespace

void AddPaintSolvers(SolverTable& solvers) {
    solvers.push_back(ForEach<ItemBrush, Paint>);
}

}  // namespace Playtest
