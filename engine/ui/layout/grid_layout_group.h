#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Gives its children one size and sets them in rows. Each row is aligned by itself, so that a short last
/// one is centred in a centred grid.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

private:
    SizeRequest MeasureMembers(Axis axis) const override;
    void PlaceMembers(Axis axis) override;

    size_t Columns() const;
    size_t Rows() const;
    /// Of that many cells in a line, with the gaps between them.
    float Extent(size_t cells, Axis axis) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;  // 0: as many as fit
};

}  // namespace Engine
