#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

/// Turns the finger into the events of "pointer_events.h". A service, which the first canvas starts.
///
/// The front-most graphic that is a touch target takes the finger. Where there is none, a collider of the
/// world does, if its object handles pointer events.
class EventSystem final : public Tracked {
public:
    static constexpr float DragThreshold = 24;  // logical pixels

    EventSystem();

    /// The object of the front-most graphic that would take a touch at a point of the screen.
    Object* Raycast(Vec2 point) const;
    bool IsOverInterface(Vec2 point) const { return Raycast(point) != nullptr; }

    /// Lets go of what the finger is pressing, without a click. A drag goes on.
    void CancelClick();

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point, bool isCancelled);
    void Track(Vec2 point);
    void Hover(Object* target);
    void BeginDrag();

    PointerEvent _event;
    Ref<Object> _pressed;
    Ref<Object> _clickable;
    Ref<Object> _draggable;
    std::vector<Ref<Object>> _hovered;
    bool _isDragging = false;
};

}  // namespace Engine
