#pragma once

#include <functional>

#include "engine/content/object_template.h"
#include "engine/ui/lists/cell_recycler.h"
#include "engine/ui/lists/scroller.h"

namespace Engine {

/// Pages of one size, one after another, of which only those in view are active. A page is a copy of the
/// grid's template; it keeps its own size, and lies in the top left corner of its item's room.
class PagedGrid final : public Scroller {
public:
    /// Gives the page of an index, from `TakePage` and with everything set anew; or null for none.
    using PageProvider = std::function<Component*(int index)>;

    static void Describe(Type<PagedGrid>& type);

    Vec2 TemplateSize() const;
    /// The room for one page: the template's size, unless it is set.
    Vec2 ItemSize() const { return _itemSize ? *_itemSize : TemplateSize(); }
    void SetItemSize(Vec2 size) { _itemSize = size; }
    void SetLeftPadding(float padding) { _padding.x = padding; }

    /// Starts over at the first page. Pages are first asked for later in the frame, or by `JumpToPage`, and
    /// only while `owner` lives.
    void Init(int pageCount, const Tracked& owner, PageProvider provider);
    /// Brings a page to the start of the view at once, or as near as the end of the grid allows.
    void JumpToPage(int index) { JumpTo(static_cast<float>(index) * Step()); }

    template <class T>
    T& TakePage() {
        return _pages.Take(_template.Model(), Self()).Get<T>();
    }

private:
    ScrollRange Range() const override;
    void ShowContent() override;
    /// From one page to the next.
    float Step() const;

    TemplateOf<Object> _template;
    std::optional<Vec2> _itemSize;
    Vec4 _padding{0};  // left, bottom, right, top
    float _spacing = 0;
    bool _snaps = false;

    int _pageCount = 0;
    Handle _owner;
    PageProvider _provider;
    CellRecycler _pages;
};

}  // namespace Engine
