/*
 * Declares a press and hover handler in which release and disabling share one way back to the
 * resting scale.
 */
#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/prelude.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Orbkit {

/// Grows a button while the finger holds it.
class HoldToScaleButton final : public Component, public IPressHandler, public IHoverHandler {
public:
    static void Describe(Type<HoldToScaleButton>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { LetGo(); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnCreate() override;
    // A button that is disabled in mid-press would otherwise stay enlarged and still count as
    // held.
    void OnDisable() override { LetGo(); }
    void LetGo();

    Vec3 _scaleValue{1.2f};
    Ref<Object> _scaleTarget;
    Vec3 _baseScale{1};
    // Stays true when the pointer slides off during a press, so sliding back enlarges the target
    // again.
    bool _onHold = false;
    Ref<Button> _button;
};

}  // namespace Orbkit
