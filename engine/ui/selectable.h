#pragma once

#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// The base of the controls. It squashes while it is pressed and turns grey while it isn't interactable;
/// both only change the picture, so the object's scale and colours stay free for tweens.
///
/// A control is touched through any graphic on or below its object.
class Selectable : public CanvasElement, public IPressHandler, public IHoverHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    static void Describe(Type<Selectable>& type);

    /// Its own switch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// It is enabled and interactable, and so are the canvas groups above it.
    bool AcceptsInput() const;

    State CurrentState() const;

    void Affect(CanvasState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    explicit Selectable(float pressedScale = 0.93f) : _pressedScale(pressedScale) {}

    void OnDisable() override;

private:
    float Squash() const;
    void SetTouch(bool isHeld, bool isUnderFinger);

    float _pressedScale;
    bool _isInteractable = true;
    bool _greysOut = true;
    bool _isHeld = false;
    bool _isUnderFinger = false;
    double _releasedAt = -1;  // real time; negative if it is at rest
};

}  // namespace Engine
