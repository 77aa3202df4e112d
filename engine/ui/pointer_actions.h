#pragma once

#include "engine/content/action_list.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// Lets content bind calls to the finger's presses and drags on an object.
class PointerActions final : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Type<PointerActions>& type);

    void OnPointerDown(const PointerEvent&) override { _onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { _onUp.Invoke(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _onEndDrag.Invoke(); }

private:
    ActionList _onDown;
    ActionList _onUp;
    ActionList _onBeginDrag;
    ActionList _onBeginDragLeft;
    ActionList _onBeginDragRight;
    ActionList _onEndDrag;
};

}  // namespace Engine
