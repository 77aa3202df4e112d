#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/axis.h"

namespace Engine {

/// How much room an element asks for along one axis.
struct SizeRequest {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< its weight when spare room is shared out
};

/// What an object's layout group, text or image asks for, with its `LayoutElement` having the last word.
SizeRequest Measure(const Object& object, Axis axis);

/// Lays out an object and all below it now, and puts back the children that were moved off their places.
void RebuildLayout(const Object& root);

/// Puts a rectangle's left or top edge that far from its parent's, and anchors it to the top left corner.
void PlaceEdge(RectTransform& rect, Axis axis, float distance, float scale = 1);

/// A component that sets rectangles. All that are enabled run in every frame's layout phase, so nothing
/// has to tell them of a change. Widths are settled before heights, which may depend on them.
class LayoutController : public Component {
public:
    static void Describe(Type<LayoutController>& type);

protected:
    void OnEnable() override;

private:
    friend class LayoutSystem;

    /// Sets the object's own size; the objects below it have had their turn.
    virtual void Fit(Axis /*axis*/) {}
    /// Sets the rectangles of its children; the objects above it have had their turn.
    virtual void Arrange(Axis /*axis*/) {}
    /// Forgets what it has done so far.
    virtual void Invalidate() {}
};

}  // namespace Engine
