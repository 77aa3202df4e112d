#pragma once

#include <vector>

#include "gameplay/tools/can_active_effect.h"
#include "gameplay/tools/drag_tool.h"

namespace Qelta::Template::Organization {

/// Shows the hidden objects that it comes near.
class DragToActiveObjectWithinRadius final : public DragTool, public ICanActiveEffect {
public:
    static void Describe(Type<DragToActiveObjectWithinRadius>& type);

    void AddTarget(Object& target) { _targetObjects.emplace_back(target); }
    const std::vector<Ref<Object>>& TargetObjects() const { return _targetObjects; }
    bool WasShown(const Ref<Object>& target) const;

    /// At each showing after which every target has been shown at some time.
    Event<> onComplete;

private:
    void WhileDragged() override;

    std::vector<Ref<Object>> _targetObjects;
    float _radius = 1;
    std::vector<Ref<Object>> _clearedTargetObjects;
};

}  // namespace Qelta::Template::Organization
