#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/drawable.h"

namespace Engine {

class SpriteMask;

/// Finds what is to be drawn, and in which order. It walks the scene anew for every picture, so nothing
/// has to register with it or tell it of a change.
class DrawOrder {
public:
    /// Looks for the drawables and masks on these layers, and for all overlays.
    void Gather(LayerMask layers);

    void DrawWorld(DrawList& list) const;
    void DrawOverlays(DrawList& list) const;

private:
    /// A drawable, or a group.
    struct Entry {
        bool operator<(const Entry& other) const;

        int64_t layerAndOrder;
        float depth;
        uint32_t treeIndex;
        const Drawable* drawable = nullptr;
        uint32_t firstMember = 0;  // in `_members`
        uint32_t memberCount = 0;
    };

    struct Mask {
        const SpriteMask* shape;
        const Object* group;
    };

    void Gather(const Object& object, const Object* group);
    Entry EntryOf(const Sorted& sorted);
    void CloseGroup(const Sorted& group, size_t firstEntry);
    void SortOutermost();
    void Draw(std::span<const Entry> entries, DrawList& list) const;
    void ApplyMasks(const Drawable& drawable, DrawList& list) const;

    LayerMask _layers;
    uint32_t _treeIndex = 0;
    std::vector<Entry> _entries;     // while gathering, those of the open groups are at the end
    std::vector<Entry> _members;     // of the closed groups
    std::vector<uint32_t> _ranking;  // indices of `_entries`, back to front; kept from the last picture
    std::vector<Entry> _sorted;
    std::vector<Mask> _masks;
    std::vector<const Overlay*> _overlays;
};

}  // namespace Engine
