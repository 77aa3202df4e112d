#pragma once

#include <vector>

#include "engine/content/object_template.h"
#include "engine/ui/lists/cell_recycler.h"
#include "engine/ui/lists/scroller.h"

namespace Engine {

/// Answers a scroll list's three questions. A `Tracked` implements it.
class IScrollListSource {
public:
    virtual ~IScrollListSource() = default;

    virtual int CellCount() const = 0;
    /// Along the list, in pixels.
    virtual float CellSize(int index) const = 0;
    /// A cell from the list's `TakeCell`, with everything that it shows set anew.
    virtual Component& CellAt(int index) = 0;
};

/// A row or a column of cells, of which only those in view are active. Each cell keeps its template's size,
/// and is centred in the room that the source gives it.
class ScrollList final : public Scroller {
public:
    static void Describe(Type<ScrollList>& type);

    /// Also reloads.
    void SetSource(Ref<IScrollListSource> source);
    /// Asks the source for everything again, and goes to that fraction of the way. An inactive list asks
    /// for its cells when it is next shown.
    void Reload(float fraction = 0);

    template <class T>
    T& TakeCell(const TemplateOf<T>& cell) {
        return _cells.Take(cell.GetAsset()->Root(), Self()).template Get<T>();
    }

private:
    ScrollRange Range() const override;
    void ShowContent() override;

    Vec4 _padding{0};  // left, bottom, right, top
    float _spacing = 0;
    Ref<IScrollListSource> _source;
    std::vector<float> _starts;  // of each cell
    std::vector<float> _ends;
    CellRecycler _cells;
};

}  // namespace Engine
