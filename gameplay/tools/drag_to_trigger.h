#pragma once

#include "engine/content/action_list.h"
#include "gameplay/tools/drag_tool.h"

namespace Qelta::Template::Organization {

/// Tells when its item is dragged into the reach of a target, and out of it: to code by its events, and to
/// content by its action lists. Steps don't open its gate.
class DragToTrigger final : public DragTool {
public:
    static void Describe(Type<DragToTrigger>& type);

    bool CanActiveEffect() const { return _canActiveEffect; }
    void SetCanActiveEffect(bool canAct) { _canActiveEffect = canAct; }

    Event<> onMoveIn;
    /// Also at every release, wherever the item is.
    Event<> onMoveOut;

private:
    void OnCreate() override;
    void WhileDragged() override;
    void MoveIn();
    void MoveOut();

    Ref<Object> _targetObject;
    float _radius = 1;
    bool _canActiveEffect = false;
    bool _waitForTargetActive = true;
    bool _isIn = false;
    ActionList _onMoveIn;
    ActionList _onMoveOut;
};

}  // namespace Qelta::Template::Organization
