#pragma once

#include <vector>

#include "engine/core/function_ref.h"
#include "engine/scene/component.h"

namespace Engine {

/// Keeps cells for a run of indices, and the rest, inactive, for use again.
class CellRecycler {
public:
    /// Gives the cell of an index, from `Take`; or null to leave its place empty.
    using Provider = FunctionRef<Object*(int index)>;

    /// An active copy of `model` under `parent`: a spare one, or else a new one.
    Object& Take(const Object& model, Object& parent);

    /// Puts away the cells outside [first, end), then asks for those within that it lacks.
    void Show(int first, int end, Provider provide);
    void PutAllAway();
    void ForEachShown(FunctionRef<void(int index, Object& cell)> visit) const;

private:
    struct Cell {
        Ref<Object> object;
        Handle model;
        int index = -1;  // none while it is spare
        bool isTaken = false;
    };

    void PutAwayOutside(int first, int end);

    std::vector<Cell> _cells;
    int _first = 0;
    int _end = 0;
};

}  // namespace Engine
