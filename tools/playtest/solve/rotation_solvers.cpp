#include <algorithm>

#include "engine/draw/camera.h"
#include "framework/util/math/vector_helper.h"
#include "gameplay/rotation/item_drag_to_rotate.h"
#include "gameplay/rotation/item_rotate_to_angle.h"
#include "gameplay/rotation/item_rotate_to_mix.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/solve/aim.h"
#include "tools/playtest/solve/solver.h"

namespace Playtest {

using namespace Engine;
using namespace Qelta::Template::Organization;

namespace {

constexpr float ArmLength = 150;  // pixels from the pivot to the finger
constexpr float FingerStep = 15;  // degrees a frame
constexpr int MostSteps = 600;    // then the other solvers get their turn

/// Circles about the item, first in `direction` (1 or -1) and back from each of its limits. `degreesLeft`
/// says how far the item still has to turn in a direction.
bool Turn(Component& user, float direction, FunctionRef<float(float direction)> degreesLeft) {
    const Ref item = user.Sibling<ItemDragToRotate>();
    if (!item->IsEnabled() || !item->CanDrag() || item->RotateSpeed() == 0) return false;
    const auto grip = ReachablePointOn(item->Self());
    if (!grip) return false;

    const Vec2 pivot = Camera::Main()->WorldToScreenPoint(item->Self().Position());
    Vec2 arm = ArmLength * (glm::distance(*grip, pivot) > 1 ? glm::normalize(*grip - pivot) : Vec2(1, 0));
    const Ref<Component> guided = user;
    FingerDown(*grip);
    FingerMove(pivot + arm);
    for (int step = 0; step < MostSteps && guided && item && item->IsDragging(); ++step) {
        const float left = degreesLeft(direction);
        if (left == 0) break;
        const float before = item->Self().EulerAngles().z;
        const float sweep = std::clamp(direction * left / item->RotateSpeed(), -FingerStep, FingerStep);
        arm = Orbkit::VectorHelper::RotateVector2(arm, sweep);
        FingerMove(pivot + arm);
        if (item && item->Self().EulerAngles().z == before) direction = -direction;
    }
    FingerUp();
    return true;
}

bool TurnToAngle(ItemRotateToAngle& item) {
    if (item.IsCompleted()) return false;
    // The middle of what counts, which ends at 0 and at 360.
    const float aim = (std::max(item.TargetAngle() - item.Threshold(), 0.f) +
                       std::min(item.TargetAngle() + item.Threshold(), 360.f)) /
                      2;
    const auto toAim = [&] { return DeltaAngle(item.Self().EulerAngles().z, aim); };
    return Turn(item, std::copysign(1.f, toAim()),
                [&](float direction) { return item.IsNearTarget() ? 0 : WrapAngle(direction * toAim()); });
}

bool Stir(ItemRotateToMix& mix) {
    return !mix.IsCompleted() && Turn(mix, 1, [&](float) { return mix.IsCompleted() ? 0.f : 360.f; });
}

}  // namespace

void AddRotationSolvers(SolverTable& solvers) {
    solvers.push_back(ForEach<ItemRotateToAngle, TurnToAngle>);
    solvers.push_back(ForEach<ItemRotateToMix, Stir>);
}

}  // namespace Playtest
