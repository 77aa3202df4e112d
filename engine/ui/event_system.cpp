/*
 * Turns finger input into presses, clicks, drags and hovers on objects. The object under the
 * finger is looked for in the canvases first and then among the colliders of the world, and the
 * nearest object upward with a fitting handler receives the event. Press chooses the receivers,
 * Move may turn the press into a drag, and Release closes what is open and forgets them. All these
 * steps share one event record, which Track has to refresh before anything is sent.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

template <class Handler>
Handler* AsHandler(Component& component) {
    // The handler interfaces aren't bases of Component, so only a dynamic cast can find them. A
    // disabled component counts as having no handler.
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
bool Handles(const Object& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (AsHandler<Handler>(object.ComponentAt(i))) return true;
    }
    return false;
}

/// The first object, from this one upward, that handles any of these.
template <class... Handlers>
Object* Nearest(Object* object) {
    while (object && !(Handles<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<Object>& target, void (Handler::*handle)(const PointerEvent&),
          const PointerEvent& event) {
    // An empty target receives nothing, so callers needn't check. The component count is read anew
    // on each turn, as a handler may change it.
    Object* object = target.Get();
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (auto* handler = AsHandler<Handler>(component))
            Guarded(component.GetHandle(), [&] { (handler->*handle)(event); });
    }
}

struct CanvasHit {
    const Graphic* graphic = nullptr;
    // The lowest int, so that a canvas of any order passes the first comparison.
    int order = std::numeric_limits<int>::min();
};

/// Asks the root canvases as they are drawn: by order, then as in the tree.
void RaycastCanvases(const Object& object, Vec2 point, CanvasHit& front) {
    if (!object.IsActive()) return;
    if (const Canvas* canvas = object.Find<Canvas>()) {
        // On equal orders the later canvas wins, as it is drawn on top. One behind the present hit
        // isn't searched at all.
        const Graphic* graphic = canvas->SortingOrder() >= front.order ? canvas->Raycast(point) : nullptr;
        if (graphic) front = {graphic, canvas->SortingOrder()};
        // Goes no deeper, because a root canvas searches the canvases nested in it by itself.
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) RaycastCanvases(object.Child(i), point, front);
}

/// The object of a collider under a point of the screen, if it handles pointer events.
Object* HandlerInWorld(Vec2 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Vec2 inWorld(camera->ScreenToWorldPoint(point));
    std::array<RaycastHit, 32> buffer;
    for (const RaycastHit& hit : Physics().OverlapPoint(inWorld, LayerMask::All(), buffer)) {
        Object* object = &hit.collider->Self();
        // Colliders with no handler on or above them are passed over, so they don't block those
        // behind. The collider's object is returned rather than the handler's, since Press looks
        // up each kind of handler separately.
        if (Nearest<IPressHandler, IClickHandler, IDragHandler>(object)) return object;
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    InputLayer& input = Input();
    input.SetInterfaceTest(*this, [this](Vec2 point) { return IsOverInterface(point); });
    input.OnFingerDown.Add(*this, [this](const Finger& finger) { Press(finger.position); });
    input.OnFingerMove.Add(*this, [this](const Finger& finger) { Move(finger.position); });
    input.OnFingerUp.Add(*this,
                         [this](const Finger& finger) { Release(finger.position, finger.isCancelled); });
}

Object* EventSystem::Raycast(Vec2 point) const {
    CanvasHit front;
    RaycastCanvases(Service<Stage>().Root(), point, front);
    return front.graphic ? &front.graphic->Self() : nullptr;
}

void EventSystem::CancelClick() {
    // Both are cleared before the handler runs, so the later Release sends neither a second
    // OnPointerUp nor a click.
    _clickable = nullptr;
    Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
}

void EventSystem::Press(Vec2 point) {
    // Both positions are set at once, so that Track finds a delta of 0 for the press.
    _event = {.position = point, .pressPosition = point};
    Track(point);
    // An object that only handles clicks also claims the press, which keeps it from a press
    // handler further up.
    _pressed = Nearest<IPressHandler, IClickHandler>(_event.target);
    _clickable = Nearest<IClickHandler>(_event.target);
    _draggable = Nearest<IDragHandler>(_event.target);

    Hover(_event.target);
    Send(_pressed, &IPressHandler::OnPointerDown, _event);
    Send(_draggable, &IDragHandler::OnDragPossible, _event);
}

void EventSystem::Move(Vec2 point) {
    if (!_pressed && !_draggable) return;
    Track(point);
    Hover(_event.target);
    // Measured from where the press began, not from the last move, so that slow movement adds up
    // to a drag too.
    if (_draggable && !_isDragging && glm::distance(point, _event.pressPosition) >= DragThreshold)
        BeginDrag();
    if (_isDragging) Send(_draggable, &IDragHandler::OnDrag, _event);
}

void EventSystem::BeginDrag() {
    _isDragging = true;
    Send(_draggable, &IDragHandler::OnBeginDrag, _event);
    // When something else is dragged, such as a list around a button, the button is let go and
    // loses its click. An object that handles both keeps its press, and can still be clicked if
    // the finger lifts over it.
    if (_pressed != _draggable) CancelClick();
    if (_clickable != _draggable) _clickable = nullptr;
}

void EventSystem::Release(Vec2 point, bool isCancelled) {
    Track(point);
    // Decided before any handler runs, as OnPointerUp may change the tree. The finger must lift
    // over the clickable object it pressed; if there is none at either end, they compare equal,
    // and the click is sent to nobody.
    const bool isClick = !isCancelled && _clickable.Get() == Nearest<IClickHandler>(_event.target);

    Send(_pressed, &IPressHandler::OnPointerUp, _event);
    if (isClick) Send(_clickable, &IClickHandler::OnPointerClick, _event);
    if (std::exchange(_isDragging, false)) Send(_draggable, &IDragHandler::OnEndDrag, _event);
    Hover(nullptr);
    _pressed = _clickable = _draggable = nullptr;
}

void EventSystem::Track(Vec2 point) {
    // Needs the old position, so it comes before the new one is stored.
    _event.delta = point - _event.position;
    _event.position = point;
    _event.target = Raycast(point);
    // The world is asked only if no graphic was hit, so the interface covers what lies behind it.
    if (!_event.target) _event.target = HandlerInWorld(point);
}

void EventSystem::Hover(Object* target) {
    std::erase_if(_hovered, [&](const Ref<Object>& object) {
        // An object stays hovered while the target lies within it, so moving from a parent onto
        // its child sends the parent no exit. A null target, as on release, clears them all.
        if (object && target && target->IsWithin(*object)) return false;
        Send(object, &IHoverHandler::OnPointerExit, _event);
        return true;
    });
    for (Object* object = target; object; object = object->Parent()) {
        // Objects already in the list are skipped, so each gets one enter until it is left. Exits
        // were sent above, so they come before enters.
        if (!Handles<IHoverHandler>(*object) || std::ranges::count(_hovered, Ref(object)) > 0) continue;
        _hovered.emplace_back(object);
        Send(object, &IHoverHandler::OnPointerEnter, _event);
    }
}

}  // namespace Engine
