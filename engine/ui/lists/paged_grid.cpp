/*
 * Scrolls through equally spaced pages and keeps copies only for those in view. Page `index`
 * starts at `index * Step()`, so the visible range comes from a division and no table of positions
 * is needed. `Scroller` calls `Range` for the limits and `ShowContent` to fetch and place pages
 * through the recycler.
 */
#include "engine/ui/lists/paged_grid.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

void PagedGrid::Describe(Type<PagedGrid>& type) {
    type.Base<Scroller>();
    type.Field("page", &PagedGrid::_template).Required();
    type.Field("padding", &PagedGrid::_padding);
    type.Field("spacing", &PagedGrid::_spacing);
    type.Field("snap", &PagedGrid::_snaps);
    type.Rule("page", "must have a rectangle",
              [](const PagedGrid& grid) { return !grid._template || grid._template.Model().FindRect(); });
}

Vec2 PagedGrid::TemplateSize() const {
    return _template.Model().GetRect().Size();
}

void PagedGrid::Init(int pageCount, const Tracked& owner, PageProvider provider) {
    _pages.PutAllAway();
    // With no pages, the jump below can't ask the old provider for any, though it may show the
    // content at once. The new count and provider are set only after it.
    _pageCount = 0;
    JumpTo(0);
    _pageCount = std::max(pageCount, 0);
    _owner = owner.GetHandle();
    _provider = std::move(provider);
}

ScrollRange PagedGrid::Range() const {
    // Three pages of 400 with no spacing, a total padding of 100 and a view of 400 give 900, or
    // 800 when snapping. With no pages this is negative, and the length ends as 0.
    const float lastStart = static_cast<float>(_pageCount - 1) * Step();
    const float content = lastStart + Along(GetAxis(), ItemSize()) + TotalPadding(GetAxis(), _padding);
    // A padding that centres full-size pages must not add a stop beyond the last one.
    const float length = _snaps ? std::min(content - ViewLength(), lastStart) : content - ViewLength();
    return {std::max(length, 0.f), ViewLength(), _snaps ? Step() : 0};
}

void PagedGrid::ShowContent() {
    // The provider may rely on its owner, so it isn't called once that is gone.
    if (!_owner) return;
    const Axis along = GetAxis();
    const float viewStart = Position() - LeadingPadding(along, _padding);
    const auto within = [&](float index) { return std::clamp(static_cast<int>(index), 0, _pageCount); };
    // With a step of 100, a view of 300 that starts at 250 shows pages 2 to 5. Clamping covers a
    // view stretched beyond either end.
    _pages.Show(within(std::floor(viewStart / Step())),
                within(std::ceil((viewStart + ViewLength()) / Step())), [&](int index) {
                    const Component* page = _provider(index);
                    return page ? &page->Self() : nullptr;
                });
    _pages.ForEachShown([&](int index, Object& page) {
        PlaceEdge(page.GetRect(), along, static_cast<float>(index) * Step() - viewStart);
        PlaceEdge(page.GetRect(), Across(along), LeadingPadding(Across(along), _padding));
    });
}

float PagedGrid::Step() const {
    return std::max(Along(GetAxis(), ItemSize()) + _spacing, 1.f);
}

}  // namespace Engine
