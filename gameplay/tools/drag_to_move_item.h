#pragma once

#include "gameplay/tools/sweeping_tool.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// A broom: it pushes each item that it comes near aside, once.
class DragToMoveItem final : public SweepingTool {
public:
    static void Describe(Type<DragToMoveItem>& type);

    Event<Object&> OnMoveItem;
    Event<Object&> OnMoveItemAfterAnimation;

private:
    void Sweep(Object& item) override;

    Vec3 _moveDistance{0, -10, 0};
    Asset<SoundSO> _sfx;
};

}  // namespace Qelta::Template::Organization
