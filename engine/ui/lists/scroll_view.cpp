/*
 * Scrolls by moving one child within the view. The child's size is read afresh each time, so a
 * change in its length takes effect without a call to this class.
 */
#include "engine/ui/lists/scroll_view.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Scroller>();
    type.Field("content", &ScrollView::_content).Required();
    type.Field("snapStep", &ScrollView::_snapStep);
    // The position is worked out in the view's own space, which is the child's local space only if
    // the view is its direct parent.
    type.Rule("content", "must be a child of the scroll view", [](const ScrollView& view) {
        return !view._content || view._content->Self().Parent() == &view.Self();
    });
}

ScrollRange ScrollView::Range() const {
    return {std::max(Along(GetAxis(), _content->Size()) - ViewLength(), 0.f), ViewLength(), _snapStep};
}

// The content keeps its anchors, so that it can stretch across the view.
void ScrollView::ShowContent() {
    constexpr Vec2 TopLeft{0, 1};
    const Vec2 corner = Self().GetRect().LocalRect().At(TopLeft) + Vec2(-Position(), Position());
    // Subtracting the content's own corner turns the wanted corner into a place for its origin.
    const Vec2 wanted = corner - _content->LocalRect().At(TopLeft);
    Object& content = _content->Self();
    content.SetLocalPosition(With(GetAxis(), Along(GetAxis(), wanted), content.LocalPosition()));
}

}  // namespace Engine
