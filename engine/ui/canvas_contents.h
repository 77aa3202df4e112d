#pragma once

#include <span>
#include <vector>

#include "engine/ui/canvas_element.h"

namespace Engine {

class DrawList;
class Drawable;
class Graphic;

/// What a canvas shows at one moment. Drawing and touching go by this one list, so they can't disagree.
class CanvasContents {
public:
    /// Either a graphic or something of the world's, such as particles, with all that it inherits.
    struct Entry {
        const Graphic* graphic;
        const Drawable* drawable;
        CanvasState state;
        size_t treeOrder;
    };

    enum class Space { Screen, World };

    /// Lists what is enabled on and below `root`, from back to front, reusing this list's memory.
    /// In the world, drawables are left to the camera.
    void Gather(const Object& root, Space space);
    std::span<const Entry> Entries() const { return _entries; }

    void Draw(DrawList& list) const;
    /// The front-most graphic that takes a touch at a point.
    const Graphic* Raycast(Vec2 point) const;

private:
    void GatherFrom(const Object& object, CanvasState state);

    const Object* _root = nullptr;
    Space _space = Space::Screen;
    std::vector<Entry> _entries;
};

}  // namespace Engine
