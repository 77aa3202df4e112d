/*
 * Sets equal cells in rows, deriving the column count from the width unless one is given.
 * Measuring and placing share Columns, Rows and Extent, so the size asked for matches the cells
 * laid out.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>

#include "engine/content/type.h"

namespace Engine {

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::_cellSize);
    type.Field("spacing", &GridLayoutGroup::_spacing);
    type.Field("columns", &GridLayoutGroup::_columns);
}

SizeRequest GridLayoutGroup::MeasureMembers(Axis axis) const {
    // The width counts only columns in use: two members in a five-column grid ask for two cells.
    const float extent =
        Extent(axis == Axis::Horizontal ? std::min(Columns(), Members().size()) : Rows(), axis);
    return {extent, extent};
}

void GridLayoutGroup::PlaceMembers(Axis axis) {
    const size_t columns = Columns();
    const float step = Along(axis, _cellSize + _spacing);
    for (size_t i = 0; i < Members().size(); ++i) {
        const size_t row = i / columns;
        const bool isHorizontal = axis == Axis::Horizontal;
        // With seven members in three columns, the last row holds one cell and is aligned as such;
        // vertically, all rows move as one block.
        const size_t inLine = isHorizontal ? std::min(columns, Members().size() - row * columns) : Rows();
        const auto before = static_cast<float>(isHorizontal ? i % columns : row);
        PlaceMember(i, axis, StartOf(Extent(inLine, axis), axis) + before * step, Along(axis, _cellSize));
    }
}

size_t GridLayoutGroup::Columns() const {
    constexpr float Tolerance = 0.01f;  // pixels, for a grid that is exactly as wide as its cells
    if (_columns > 0) return static_cast<size_t>(_columns);
    // The last cell needs no gap after it, hence the extra spacing. Cells of 100 with gaps of 10
    // in a width of 320 give 330.01 / 110, so three. The lower bounds prevent division by zero and
    // keep at least one column.
    const float room = InnerSize(Axis::Horizontal) + _spacing.x + Tolerance;
    return static_cast<size_t>(std::max(room / std::max(_cellSize.x + _spacing.x, 1.f), 1.f));
}

size_t GridLayoutGroup::Rows() const {
    return (Members().size() + Columns() - 1) / Columns();
}

float GridLayoutGroup::Extent(size_t cells, Axis axis) const {
    if (cells == 0) return 0;
    return static_cast<float>(cells) * Along(axis, _cellSize + _spacing) - Along(axis, _spacing);
}

}  // namespace Engine
