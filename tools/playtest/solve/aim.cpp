/*
 * Finds points on the screen by trying candidates one after another against a test. The search
 * over an object serves the reach of a finger and, with a caller's own test, other aims such as a
 * place to drop; a second search covers the whole view. All of it needs a main camera, and only
 * tapping runs frames.
 */
#include "tools/playtest/solve/aim.h"

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"
#include "gameplay/input/drag_control.h"
#include "gameplay/items/item_drag.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/target.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

std::optional<Vec2> FindPointOn(const Object& object, FunctionRef<bool(Vec2)> fits) {
    constexpr int Grid = 9;
    const auto* collider = object.Find<Collider>();
    if (!collider || !collider->IsActiveAndEnabled()) return {};
    if (const Vec2 middle = ScreenPointOf(object); fits(middle)) return middle;

    const Rect bounds = collider->Bounds();
    for (int cell = 0; cell < Grid * Grid; ++cell) {
        // The cells cover the bounding box row by row, and each is tried at its centre, the first
        // at 0.5/9 of the way, about 0.06. Such a point may miss the collider's real shape, so
        // `fits` has to judge that.
        const Vec2 fraction = (Vec2(cell % Grid, cell / Grid) + 0.5f) / Vec2(Grid);
        const Vec2 point =
            Camera::Main()->WorldToScreenPoint(Vec3(glm::mix(bounds.min, bounds.max, fraction), 0));
        if (fits(point)) return point;
    }
    return {};
}

std::optional<Vec2> ReachablePointOn(const Object& object) {
    const auto* input = FindInWorld<DragControl>();
    if (!input) return {};
    return FindPointOn(object, [&](Vec2 point) {
        const Camera& camera = *Camera::Main();
        if (!camera.View().Contains(camera.ScreenToWorldPoint(point)) ||
            Service<EventSystem>().IsOverInterface(point))
            return false;
        // The front collider must sit on this very object; one on its child counts as something in
        // the way.
        const auto* front = DragControl::DoRaycast2D_GetItem<Collider>(camera, point, input->Layers());
        return front && &front->Self() == &object;
    });
}

bool TryTap(const Object& object) {
    const auto point = ReachablePointOn(object);
    if (point) Tap(*point);
    return point.has_value();
}

Vec2 DropOffset(const ItemDrag& item, Vec2 grip) {
    // With the grip at (500, 800) and the counted point at (500, 900) the offset is (0, 100), so
    // to drop at (300, 1000) the finger goes to (300, 900).
    const Object* counted = item.EnablePositionOffsetMode() ? &item.Self() : item.DropPoint();
    return counted ? Vec2(Camera::Main()->WorldToScreenPoint(counted->Position())) - grip : Vec2(0);
}

std::optional<Vec2> FreePointNear(Vec2 near, FunctionRef<bool(Vec2)> fits) {
    constexpr float Spacing = 50;  // pixels
    const Camera& camera = *Camera::Main();
    const Rect view = camera.View();
    const Vec2 low = camera.WorldToScreenPoint(Vec3(view.min, 0));
    const Vec2 high = camera.WorldToScreenPoint(Vec3(view.max, 0));
    std::optional<Vec2> best;
    for (float x = low.x + Spacing / 2; x < high.x; x += Spacing) {
        for (float y = low.y + Spacing / 2; y < high.y; y += Spacing) {
            const Vec2 point(x, y);
            // Distance is compared first, which spares the other tests for points that can't win;
            // on a tie the earlier one stays.
            if (best && glm::distance(point, near) >= glm::distance(*best, near)) continue;
            if (!Service<EventSystem>().IsOverInterface(point) && fits(point)) best = point;
        }
    }
    return best;
}

}  // namespace Playtest
