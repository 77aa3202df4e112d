/*
 * Pools cells by the model that they were copied from, and tracks which index each one shows.
 * `Show` first frees the cells that leave the range, then calls the provider for the indices that
 * are new, and the provider calls `Take`, which can reuse what was just freed. Cells are never
 * dropped from the pool.
 */
#include "engine/ui/lists/cell_recycler.h"

#include <algorithm>

#include "engine/content/object_template.h"

namespace Engine {

Object& CellRecycler::Take(const Object& model, Object& parent) {
    const auto spare = std::ranges::find_if(_cells, [&](const Cell& cell) {
        return !cell.isTaken && cell.object && cell.model == model.GetHandle();
    });
    const bool isNew = spare == _cells.end();
    Object& object = isNew ? Instantiate(model, &parent) : *spare->object;
    (isNew ? _cells.emplace_back(Cell{object, model.GetHandle()}) : *spare).isTaken = true;
    object.SetActive(true);
    return object;
}

void CellRecycler::Show(int first, int end, Provider provide) {
    PutAwayOutside(first, end);
    const int oldFirst = std::exchange(_first, first);
    const int oldEnd = std::exchange(_end, end);
    for (int index = first; index < end; ++index) {
        // Going from [0, 5) to [2, 7) asks only for 5 and 6. An index that was given null isn't
        // asked for again while it stays in range.
        if (index >= oldFirst && index < oldEnd) continue;
        const Object* object = provide(index);
        // `Take` doesn't know the index, so the cell is found by its object. The provider may have
        // grown `_cells`, hence the search starts after it returns.
        for (Cell& cell : _cells) {
            if (object && cell.object.Get() == object) cell.index = index;
        }
    }
}

void CellRecycler::PutAllAway() {
    PutAwayOutside(0, 0);
    // Forgetting the range makes the next `Show` ask for each of its indices.
    _first = _end = 0;
}

void CellRecycler::ForEachShown(FunctionRef<void(int, Object&)> visit) const {
    for (const Cell& cell : _cells) {
        if (cell.index >= 0 && cell.object) visit(cell.index, *cell.object);
    }
}

void CellRecycler::PutAwayOutside(int first, int end) {
    for (Cell& cell : _cells) {
        if (!cell.isTaken || (cell.index >= first && cell.index < end)) continue;
        cell.isTaken = false;
        cell.index = -1;
        if (cell.object) cell.object->SetActive(false);
    }
}

}  // namespace Engine
