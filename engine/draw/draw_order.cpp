/*
 * Walks the scene's tree and collects the enabled drawables, masks and overlays, then draws them
 * back to front. `Gather` has to run before the two drawing calls, which read the lists that it
 * leaves; these hold raw pointers into the scene, so the components must still exist by then. A
 * closed group shrinks to one entry that names a range of `_members`, and `Draw` calls itself on
 * that range, which is how groups within groups work.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite_mask.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

/// A `dynamic_cast` by way of the field table, which is several times faster.
template <class T>
const T* As(const Component& component) {
    // The cast itself checks nothing, so it may only follow the test of the type.
    return component.GetType().IsA(TypeOf<T>()) ? static_cast<const T*>(&component) : nullptr;
}

}  // namespace

// `depth` changes sides, so the greater z comes first: at equal `layerAndOrder`, z 5 against z 2
// compares 2 < 5 and is drawn behind. `treeIndex` differs for each entry of one gathering, so
// there are no ties and an unstable sort still gives one fixed order.
bool DrawOrder::Entry::operator<(const Entry& other) const {
    return std::tie(layerAndOrder, other.depth, treeIndex) <
           std::tie(other.layerAndOrder, depth, other.treeIndex);
}

void DrawOrder::Gather(LayerMask layers) {
    _layers = layers;
    _treeIndex = 0;
    _entries.clear();
    _members.clear();
    _masks.clear();
    _overlays.clear();
    Gather(Service<Stage>().Root(), nullptr);
    SortOutermost();
}

// `group` is the nearest object at or above this one with an enabled sorting group, or null.
// Everything from `firstEntry` on comes from this object and what is below it.
void DrawOrder::Gather(const Object& object, const Object* group) {
    const size_t firstEntry = _entries.size();
    const size_t firstMask = _masks.size();
    const bool isSeen = _layers.Contains(object.GetLayer());
    const SortingGroup* ownGroup = nullptr;

    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsEnabled()) continue;
        if (const auto* drawable = As<Drawable>(component)) {
            if (isSeen) _entries.emplace_back(EntryOf(*drawable)).drawable = drawable;
        } else if (const auto* sortingGroup = As<SortingGroup>(component)) {
            ownGroup = sortingGroup;
            group = &object;
        } else if (const auto* mask = As<SpriteMask>(component)) {
            if (isSeen) _masks.push_back({mask});
        } else if (const auto* overlay = As<Overlay>(component)) {
            // The upper bound puts a new overlay behind those of equal order, which keeps them as
            // in the tree: a 0 put into 0, 0, 5 lands at index 2.
            const auto after =
                std::ranges::upper_bound(_overlays, overlay->SortingOrder(), {}, &Overlay::SortingOrder);
            _overlays.insert(after, overlay);
            // Takes back what this object's earlier components added. The return then skips its
            // later components and its children.
            _entries.resize(firstEntry);
            _masks.resize(firstMask);
            return;
        }
    }
    // Waits until all components are seen, since a sorting group may come after a mask on the same
    // object.
    for (Mask& mask : std::span(_masks).subspan(firstMask)) mask.group = group;

    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveInHierarchy()) Gather(object.Child(i), group);
    }
    // Only after the children, whose entries belong to the group as well.
    if (ownGroup) CloseGroup(*ownGroup, firstEntry);
}

DrawOrder::Entry DrawOrder::EntryOf(const Sorted& sorted) {
    const int64_t layer = static_cast<int64_t>(sorted.GetSortingLayer());
    // A negative order borrows from the layer's half, yet the layers stay apart: layer 1 with
    // order -1 gives 4294967295, still above layer 0's highest, 2147483647.
    return {(layer << 32) + sorted.SortingOrder(), sorted.Self().Position().z, _treeIndex++};
}

void DrawOrder::CloseGroup(const Sorted& group, size_t firstEntry) {
    const std::span members = std::span(_entries).subspan(firstEntry);
    // Groups further down have closed already, so each of them is sorted here as a single entry.
    std::sort(members.begin(), members.end());

    Entry entry = EntryOf(group);
    entry.firstMember = static_cast<uint32_t>(_members.size());
    entry.memberCount = static_cast<uint32_t>(members.size());
    // `_members` only grows during a gathering, so the ranges that inner groups have noted stay
    // valid.
    _members.insert(_members.end(), members.begin(), members.end());
    _entries.resize(firstEntry);
    _entries.push_back(entry);
}

// The order of the last picture nearly always still holds, and checking it takes only linear time.
void DrawOrder::SortOutermost() {
    // With an unchanged count the old ranking is still a permutation of all indices. With another
    // count it would miss entries or point past the end, so it starts afresh.
    if (_ranking.size() != _entries.size()) {
        _ranking.resize(_entries.size());
        std::iota(_ranking.begin(), _ranking.end(), 0);
    }
    const auto isBehind = [&](uint32_t a, uint32_t b) { return _entries[a] < _entries[b]; };
    if (!std::ranges::is_sorted(_ranking, isBehind)) std::ranges::sort(_ranking, isBehind);
    _sorted.clear();
    for (const uint32_t index : _ranking) _sorted.push_back(_entries[index]);
}

void DrawOrder::DrawWorld(DrawList& list) const {
    Draw(_sorted, list);
}

void DrawOrder::DrawOverlays(DrawList& list) const {
    for (const Overlay* overlay : _overlays) Guarded(overlay->GetHandle(), [&] { overlay->Draw(list); });
}

// Neighbours with the same interaction share one drawing of the masks.
void DrawOrder::Draw(std::span<const Entry> entries, DrawList& list) const {
    // A group's own entry wants no mask, so the caller has popped its mask before it descends, and
    // masks never nest.
    MaskInteraction current = MaskInteraction::None;
    for (const Entry& entry : entries) {
        const Drawable* drawable = entry.drawable;
        const MaskInteraction wanted = drawable ? drawable->GetMaskInteraction() : MaskInteraction::None;
        if (wanted != current) {
            if (current != MaskInteraction::None) list.PopMask();
            // Only a drawable can want a mask, so the pointer isn't null here. Neighbours in one
            // list share their nearest group, so the masks chosen for the first suit the others
            // too.
            if (wanted != MaskInteraction::None) ApplyMasks(*drawable, list);
            current = wanted;
        }
        if (drawable) {
            Guarded(drawable->GetHandle(), [&] { drawable->Draw(list); });
        } else {
            Draw(std::span(_members).subspan(entry.firstMember, entry.memberCount), list);
        }
    }
    if (current != MaskInteraction::None) list.PopMask();
}

void DrawOrder::ApplyMasks(const Drawable& drawable, DrawList& list) const {
    list.BeginMask();
    for (const Mask& mask : _masks) {
        // A mask outside any group counts for all drawables, one in a group only for those within
        // that group's object.
        if (!mask.group || drawable.Self().IsWithin(*mask.group)) mask.shape->DrawShape(list);
    }
    const bool showsInside = drawable.GetMaskInteraction() == MaskInteraction::VisibleInsideMask;
    list.EndMask(showsInside ? MaskSide::Inside : MaskSide::Outside);
}

}  // namespace Engine
