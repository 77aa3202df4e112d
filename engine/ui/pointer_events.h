#pragma once

#include "engine/core/math.h"

namespace Engine {

class Object;

/// Positions are logical pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last event
    Vec2 pressPosition{0};
    Object* target = nullptr;  ///< what is under the finger now, if anything
};

// A component takes pointer events by implementing one of these. An event goes to the nearest object, from
// the touched one upward, that has an enabled component for it, and there to all such components.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger lifts; or earlier, when something else begins to be dragged.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// The finger went down and came up on this object, and nothing else was dragged in between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Unlike the others, these events reach every object above the touched one.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// Also when the finger lifts.
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// The finger has come down, even on a button within this object: the moment to stop gliding.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// The finger has moved `EventSystem::DragThreshold` away. An `OnDrag` follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Each time the finger moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace Engine
