/*
 * Draws and hit-tests the graphics below an object from a list that is gathered anew for each
 * call, so neither needs the other to have run first. A root canvas also fits its rectangle to the
 * screen, when created and after each resize.
 */
#include "engine/ui/canvas.h"

#include "engine/content/type.h"
#include "engine/ui/event_system.h"
#include "engine/world/screen.h"
#include "engine/world/world.h"

namespace Engine {

const Canvas& Canvas::Root() const {
    // The search starts at the parent, as a search from this object would find this canvas itself.
    const Canvas* outer = Self().Parent() ? Self().Parent()->FindInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

const Graphic* Canvas::Raycast(Vec2 point) const {
    _contents.Gather(Self(), CanvasContents::Space::Screen);
    return _contents.Raycast(point);
}

void Canvas::Draw(DrawList& list) const {
    _contents.Gather(Self(), CanvasContents::Space::Screen);
    _contents.Draw(list);
}

void Canvas::OnCreate() {
    Self().GetOrAdd<RectTransform>();
    FillScreenIfRoot();
    Screen().OnResized.Add(*this, &Canvas::FillScreenIfRoot);
    // Asks for the event system here because its constructor is what subscribes to the input.
    Service<EventSystem>();
}

void Canvas::FillScreenIfRoot() const {
    if (!IsRoot()) return;
    GetRect().SetAnchors({Vec2(0), Vec2(0)});
    // With the pivot in the middle, placing the object at the screen's centre makes the rectangle
    // cover it.
    GetRect().SetPivot(Vec2(0.5f));
    GetRect().SetSizeDelta(Screen().Size());
    Self().SetPosition(Screen().Bounds().Center());
}

void WorldCanvas::Draw(DrawList& list) const {
    _contents.Gather(Self(), CanvasContents::Space::World);
    _contents.Draw(list);
}

}  // namespace Engine
