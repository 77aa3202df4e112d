/*
 * Scrolls through cells of differing sizes. `Reload` asks the source for all sizes once and turns
 * them into tables of starts and ends, measured from the first cell without the padding. `Range`
 * takes the length from them, and `ShowContent` searches them for the cells in view, then places
 * each one.
 */
#include "engine/ui/lists/scroll_list.h"

#include <algorithm>
#include <numeric>

#include "engine/content/type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

void ScrollList::Describe(Type<ScrollList>& type) {
    type.Base<Scroller>();
    type.Field("padding", &ScrollList::_padding);
    type.Field("spacing", &ScrollList::_spacing);
}

void ScrollList::SetSource(Ref<IScrollListSource> source) {
    _source = source;
    Reload();
}

void ScrollList::Reload(float fraction) {
    // Shown cells look up their index in the tables, so they must go before the tables are
    // cleared.
    _cells.PutAllAway();
    _starts.clear();
    _ends.clear();
    for (int index = 0, count = _source ? _source->CellCount() : 0; index < count; ++index) {
        // Sizes of 100 and 50 with a spacing of 10 give starts 0 and 110, and ends 100 and 160.
        _starts.push_back(index == 0 ? 0 : _ends.back() + _spacing);
        _ends.push_back(_starts.back() + _source->CellSize(index));
    }
    JumpToFraction(fraction);
}

ScrollRange ScrollList::Range() const {
    const float content = (_ends.empty() ? 0 : _ends.back()) + TotalPadding(GetAxis(), _padding);
    return {std::max(content - ViewLength(), 0.f), ViewLength()};
}

void ScrollList::ShowContent() {
    if (!_source) return;
    const Axis along = GetAxis();
    const Axis across = Across(along);
    const float viewStart = Position() - LeadingPadding(along, _padding);
    // The first cell that ends after the view's start, up to the first that starts at or after its
    // end. Binary search needs ascending tables, so a cell's size plus the spacing mustn't be
    // negative.
    const auto first = std::ranges::upper_bound(_ends, viewStart) - _ends.begin();
    const auto end = std::ranges::lower_bound(_starts, viewStart + ViewLength()) - _starts.begin();
    _cells.Show(static_cast<int>(first), static_cast<int>(end),
                [&](int index) { return &_source->CellAt(index).Self(); });

    const float breadth = Along(across, Self().GetRect().Size()) - TotalPadding(across, _padding);
    _cells.ForEachShown([&](int index, Object& cell) {
        RectTransform& rect = cell.GetRect();
        const float middle =
            std::midpoint(_starts[static_cast<size_t>(index)], _ends[static_cast<size_t>(index)]);
        PlaceEdge(rect, along, middle - viewStart - Along(along, rect.Size()) / 2);
        PlaceEdge(rect, across,
                  LeadingPadding(across, _padding) + (breadth - Along(across, rect.Size())) / 2);
    });
}

}  // namespace Engine
