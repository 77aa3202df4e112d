/*
 * Flattens an object tree into a list of graphics and drawables, each with the state inherited
 * from above, and sorts it from back to front. Drawing goes through the list forwards and touch
 * testing backwards, so the graphic drawn last is asked first. Gather must run before either, and
 * again after the tree changes, since the entries hold plain pointers.
 */
#include "engine/ui/canvas_contents.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

bool IsTouched(const Graphic& graphic, const CanvasState& state, Vec2 point) {
    if (!graphic.IsTouchTarget() || !state.takesTouches) return false;
    if (state.clip && !state.clip->Contains(point)) return false;
    const Affine& toScreen = graphic.Self().LocalToWorld();
    // A transform flattened by a scale of 0 has no inverse, so such a graphic can't be touched.
    // The test also turns down NaN and infinity.
    return std::isnormal(toScreen.Determinant()) && graphic.IsHitAt(toScreen.Inverse().Point(point));
}

}  // namespace

void CanvasContents::Gather(const Object& root, Space space) {
    _root = &root;
    _space = space;
    _entries.clear();
    GatherFrom(root, {});
    // The sort isn't stable by itself; the tree order, different for each entry, settles ties so
    // that equal orders keep the order of the walk.
    std::ranges::sort(_entries, {},
                      [](const Entry& entry) { return std::pair(entry.state.order, entry.treeOrder); });
}

// The state is passed by value, so what one child changes never reaches its siblings.
void CanvasContents::GatherFrom(const Object& object, CanvasState state) {
    if (!object.IsActiveInHierarchy()) return;
    const Canvas* canvas = object.Find<Canvas>();
    if (canvas && !canvas->IsEnabled()) return;
    // The order replaces the inherited one and isn't added to it: 2 inside 5 gives 2. Fading,
    // greying and the touch switch still come from above.
    if (canvas && canvas->SortingOrder() != 0 && &object != _root) {
        state.order = canvas->SortingOrder();
        state.clip.reset();
        state.mask = nullptr;
    }

    const size_t first = _entries.size();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsEnabled()) continue;
        if (const auto* element = dynamic_cast<const CanvasElement*>(&component)) {
            if (!object.FindRect()) continue;
            element->Affect(state);
            if (const auto* graphic = dynamic_cast<const Graphic*>(element))
                _entries.push_back({graphic, nullptr, {}, _entries.size()});
        } else if (const auto* drawable = dynamic_cast<const Drawable*>(&component)) {
            if (_space == Space::Screen) _entries.push_back({nullptr, drawable, {}, _entries.size()});
        }
    }
    // Filled in after the loop, so that a group or clip affects the graphics of its own object
    // even if it comes after them among the components.
    for (Entry& own : std::span(_entries).subspan(first)) own.state = state;

    for (int i = 0; i < object.ChildCount(); ++i) GatherFrom(object.Child(i), state);
}

void CanvasContents::Draw(DrawList& list) const {
    const auto paint = [&](const Graphic& graphic, const CanvasState& state) {
        graphic.Paint(CanvasPainter(list, graphic, state, _space == Space::World ? 1 / PixelsPerUnit : 1.f));
    };
    const Image* mask = nullptr;
    for (const auto& [graphic, drawable, state, treeOrder] : _entries) {
        if (state.alpha <= 0) continue;
        if (state.mask != mask) {
            // A mask is opened and closed only where it changes from one drawn entry to the next,
            // so neighbours share it. The old one is popped before the new one begins.
            if (std::exchange(mask, state.mask)) list.PopMask();
            if (mask) {
                list.BeginMask();
                // The mask's shape keeps just the warp. With the inherited alpha as well, a fade
                // would count both in the mask and in its contents.
                paint(*mask, {.warp = state.warp});
                list.EndMask();
            }
        }
        if (state.clip) list.PushClip(*state.clip);
        if (drawable) drawable->Draw(list);
        if (graphic && graphic->Alpha() > 0) paint(*graphic, state);
        if (state.clip) list.PopClip();
    }
    if (mask) list.PopMask();
}

const Graphic* CanvasContents::Raycast(Vec2 point) const {
    const auto hit = std::find_if(_entries.rbegin(), _entries.rend(), [&](const Entry& entry) {
        return entry.graphic && IsTouched(*entry.graphic, entry.state, point);
    });
    return hit == _entries.rend() ? nullptr : hit->graphic;
}

}  // namespace Engine
