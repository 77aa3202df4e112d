#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/axis.h"
#include "engine/ui/lists/scroll_motion.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// The base of all that a finger scrolls. Its rectangle is the window on the content, and needs a
/// `ClipRect` and a graphic that catches touches. Positions are pixels from the left or the top.
class Scroller : public Component, public IDragHandler {
public:
    static void Describe(Type<Scroller>& type);

    float Position() const { return _motion.Position(); }
    /// From 0 at the start to 1 at the end.
    float Fraction() const;
    /// Goes there at once, or as near as the content allows.
    void JumpTo(float position);
    void JumpToFraction(float fraction) { JumpTo(fraction * Range().length); }

    void OnDragPossible(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    Axis GetAxis() const { return _axis; }
    float ViewLength() const;

    virtual ScrollRange Range() const = 0;
    /// Puts the content where the position says.
    virtual void ShowContent() = 0;

private:
    void OnLateUpdate() final;

    Axis _axis = Axis::Vertical;
    ScrollMotion _motion;
};

}  // namespace Engine
