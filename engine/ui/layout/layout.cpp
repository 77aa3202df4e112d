/*
 * Runs the layout controllers in the layout phase, or at once for one subtree through
 * RebuildLayout. Controllers enlist when enabled; each run collects the live ones, sorts them by
 * depth, and lets them fit and then arrange, first for widths and then for heights. Measure and
 * PlaceEdge are what those controllers use to read requests and to write positions.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/core/scope_guard.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

// A disabled component counts as absent.
template <class T>
T* FindEnabled(const Object& object) {
    T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

class LayoutSystem : public Tracked {
public:
    LayoutSystem() {
        World::Current().On(Phase::Layout).Add(*this, [this] { LayOut(nullptr); });
    }

    void Enlist(const LayoutController& controller) { _enabledSpans.push_back(controller.EnabledSpan()); }

    /// Runs the controllers within `root` from scratch, or all of them as usual.
    void LayOut(const Object* root) {
        // A nested run uses only the entries from here on and cuts them off when it ends, leaving
        // the outer run's entries intact.
        const size_t first = _due.size();
        const ScopeGuard release([&] { _due.resize(first); });
        Collect(root);
        const size_t end = _due.size();
        std::ranges::sort(_due.begin() + static_cast<ptrdiff_t>(first), _due.end(), {}, &Due::depth);

        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            // Sizes are fitted from the deepest object up, since a parent's request builds on its
            // children's sizes, and children are arranged from the top down, since their room
            // depends on the parent. Entries are reached by index because a nested run can grow
            // the vector and move its storage.
            for (size_t i = end; i > first; --i) _due[i - 1].controller->Fit(axis);
            for (size_t i = first; i < end; ++i) _due[i].controller->Arrange(axis);
        }
    }

private:
    struct Due {
        LayoutController* controller;
        int depth;
    };

    void Collect(const Object* root) {
        // Nothing signs off when disabled; spans that have ended are dropped here, before the rest
        // are resolved.
        std::erase_if(_enabledSpans, [](Handle span) { return !span; });
        for (const Handle span : _enabledSpans) {
            auto* controller = static_cast<LayoutController*>(span.Resolve());
            if (root && !controller->Self().IsWithin(*root)) continue;
            // Without this, a group would skip children whose computed place is unchanged, even if
            // something else had moved them.
            if (root) controller->Invalidate();
            _due.push_back({controller, DepthOf(controller->Self())});
        }
    }

    std::vector<Handle> _enabledSpans;
    std::vector<Due> _due;  // a stack, because whoever hears of a new size may ask for a rebuild
};

SizeRequest Measure(const Object& object, Axis axis) {
    SizeRequest request;
    // A layout group outranks a graphic on the same object. With neither, the request stays zero
    // until a LayoutElement amends it.
    if (auto* group = FindEnabled<LayoutGroup>(object)) {
        request = group->Request(axis);
    } else if (auto* graphic = FindEnabled<Graphic>(object)) {
        request.preferred = axis == Axis::Horizontal ? graphic->PreferredWidth()
                                                     : graphic->PreferredHeight(object.GetRect().Size().x);
    }
    const auto* element = FindEnabled<LayoutElement>(object);
    return element ? element->Amend(request, axis) : request;
}

void RebuildLayout(const Object& root) {
    Service<LayoutSystem>().LayOut(&root);
}

void PlaceEdge(RectTransform& rect, Axis axis, float distance, float scale) {
    constexpr Vec2 TopLeft{0, 1};
    const Vec2 size = rect.Size();
    // The size is read before the anchors change and set again afterwards, as it may depend on
    // them.
    if (const Anchors anchors = rect.GetAnchors(); anchors.min != TopLeft || anchors.max != TopLeft) {
        rect.SetAnchors({TopLeft, TopLeft});
        rect.SetSize(size);
    }
    // With y up, distances from the top are negative. For a 100 by 40 rectangle with a central
    // pivot, unscaled, the offset is (50, -20), so a distance of 10 gives (60, -30). Only the
    // requested axis is written.
    const Vec2 cornerToPivot = (rect.Pivot() - TopLeft) * size * scale;
    const Vec2 position = Vec2(distance, -distance) + cornerToPivot;
    rect.SetAnchoredPosition(With(axis, Along(axis, position), rect.AnchoredPosition()));
}

void LayoutController::Describe(Type<LayoutController>& type) {
    type.Requires<RectTransform>();
}

void LayoutController::OnEnable() {
    // Remembered places are dropped, so that children moved while this was disabled are set again.
    Invalidate();
    Service<LayoutSystem>().Enlist(*this);
}

}  // namespace Engine
