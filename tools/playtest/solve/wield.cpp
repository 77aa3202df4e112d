/*
 * Carries out one hold of an item: finger down, a row of strokes, finger up. `Wield` asks its
 * guide for each stroke anew, and `Steer` turns a guide that names places into one that gives
 * strokes.
 */
#include "tools/playtest/solve/wield.h"

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "gameplay/input/drag_control.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/tools/drag_tool.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/solve/aim.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

bool Wield(Component& user, ItemDrag& item, Guide nextStroke) {
    constexpr double StrokeSeconds = 0.2;
    constexpr int MostStrokes = 50;  // then the other solvers get their turn

    // This first answer is only a test and is thrown away; a guide that keeps state must allow for
    // the extra call.
    if (!item.IsActiveAndEnabled() || !item.CanDrag() || item.IsGoingHome() || !nextStroke()) return false;
    const auto grip = ReachablePointOn(item.Self());
    if (!grip) return false;

    const Ref<Component> guided = user;
    const Ref<ItemDrag> held = item;
    const auto isHeld = [&] {
        return guided && held && held->IsDragging() && held->CanDrag() && FindInWorld<DragControl>();
    };

    FingerDown(*grip);
    for (int strokes = 0; strokes < MostStrokes && isHeld(); ++strokes) {
        const auto stroke = nextStroke();
        if (!stroke) break;
        const Camera& camera = *Camera::Main();
        // The stroke starts from the finger, not the item, and is cut off at the view's edge: from
        // 2, a stroke of 5 in a view that ends at 6 stops at 6.
        const Vec2 end = Vec2(camera.ScreenToWorldPoint(Input().PointerPosition())) + *stroke;
        const Rect view = camera.View();
        FingerMove(camera.WorldToScreenPoint(Vec3(glm::clamp(end, view.min, view.max), 0)), StrokeSeconds);
    }
    FingerUp();
    return true;
}

bool Steer(DragTool& tool, Guide nextPlace) {
    return Wield(tool, tool.GetItemDrag(), [&]() -> std::optional<Vec2> {
        const auto place = nextPlace();
        if (!place) return {};
        // Measured afresh each time, so a tool that lags behind is corrected by the next stroke.
        return *place - Vec2(tool.GetFocusPosition());
    });
}

std::optional<Vec2> FarPointOn(const Object& object, Vec2 from, FunctionRef<bool(Vec2)> fits) {
    std::optional<Vec2> farthest;
    FindPointOn(object, [&](Vec2 onScreen) {
        const Camera& camera = *Camera::Main();
        const Vec2 point = camera.ScreenToWorldPoint(onScreen);
        const bool isFarther = !farthest || glm::distance(point, from) > glm::distance(*farthest, from);
        if (isFarther && camera.View().Contains(point) && fits(point)) farthest = point;
        // Accepts no point, so the search goes on past each candidate while `farthest` keeps the
        // best.
        return false;
    });
    return farthest;
}

}  // namespace Playtest
