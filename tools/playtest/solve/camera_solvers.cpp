#include <algorithm>
#include <cmath>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/camera_dragable.h"
#include "gameplay/input/drag_control.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/steps/step_drag_something_into_box.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/solve/solver.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

namespace {

constexpr float Margin = 0.6f;  // world units that a thing keeps from the edge of the screen
constexpr double PanSeconds = 0.3;
constexpr float LeastPan = 0.1;  // world units

/// The items of the current steps that could go into a box now, each with where its box stands.
std::vector<std::pair<float, float>> LooseItemsAndBoxes() {
    std::vector<std::pair<float, float>> found;
    for (const Step_DragSomethingIntoBox* step : FindAllInWorld<Step_DragSomethingIntoBox>()) {
        if (!step->IsActiveAndEnabled()) continue;
        for (const ItemDragIntoBoxController* item : step->Items()) {
            const BoxController* box = item->Box();
            if (!box || item->IsInsideBox() || !item->CanDrag() || !item->CanDropIntoBox ||
                !item->HasOpenBox() || item->IsGoingHome() || !item->Self().IsActiveInHierarchy())
                continue;
            found.emplace_back(item->Self().Position().x, box->Self().Position().x);
        }
    }
    return found;
}

/// A point on the screen where a finger takes nothing and so pans, as far as possible to the side that the
/// finger will move away from.
std::optional<Vec2> EmptyPoint(const Camera& camera, float towardLeft) {
    const auto* input = FindInWorld<DragControl>();
    if (!input) return {};
    const Vec2 low = camera.WorldToScreenPoint(Vec3(camera.View().min, 0));
    const Vec2 high = camera.WorldToScreenPoint(Vec3(camera.View().max, 0));
    constexpr float Spacing = 60;  // pixels
    for (float y = (low.y + high.y) / 2; y < high.y; y += Spacing) {
        for (float step = 0; step < (high.x - low.x) / 2; step += Spacing) {
            const Vec2 point((low.x + high.x) / 2 + (towardLeft ? step : -step), y);
            if (!Service<EventSystem>().IsOverInterface(point) &&
                !DragControl::DoRaycast2D_GetItem<Collider>(camera, point, input->Layers()))
                return point;
        }
    }
    return {};
}

/// In a place wider than the screen, pans until some loose item and its box are both on the screen, when
/// none is now.
bool PanToWork() {
    Camera* camera = Camera::Main();
    const auto* pan = camera ? camera->Self().Find<CameraDragable>() : nullptr;
    if (!pan || !pan->IsEnable() || !pan->CanDrag()) return false;

    const float here = camera->Self().Position().x;
    const float reach = camera->View().Size().x / 2 - Margin;
    const auto shows = [&](float cameraX, std::pair<float, float> item) {
        return std::abs(item.first - cameraX) <= reach && std::abs(item.second - cameraX) <= reach;
    };
    const auto items = LooseItemsAndBoxes();
    if (std::ranges::any_of(items, [&](auto item) { return shows(here, item); })) return false;

    for (const auto& [item, box] : items) {
        // Both in the middle, as far as the camera goes.
        const float there = std::clamp((item + box) / 2, pan->MinDragPos().x, pan->MaxDragPos().x);
        if (!shows(there, {item, box}) || std::abs(there - here) < LeastPan) continue;
        const float pixels =
            camera->WorldToScreenPoint(Vec3(1, 0, 0)).x - camera->WorldToScreenPoint(Vec3(0)).x;
        // The camera goes against the finger.
        const Vec2 move(-(there - here) * pixels, 0);
        const auto start = EmptyPoint(*camera, move.x < 0);
        if (!start) return false;
        FingerDown(*start);
        FingerMove(*start + move, PanSeconds);
        FingerUp();
        RunSeconds(PanSeconds);
        return true;
    }
    return false;
}

}  // namespace

void AddCameraSolvers(SolverTable& solvers) {
    solvers.push_back(PanToWork);
}

}  // namespace Playtest
