#pragma once

#include <optional>

#include "engine/ui/canvas_element.h"

namespace Engine {

/// Shows the graphics on and below its object over the world, in tree order, and lets them be touched.
///
/// A root canvas fills the logical screen, so below it a world position is a screen position. Canvases are
/// drawn by rising order. A nested one is drawn in its place in the tree, unless it has an order of its own.
/// Disabling a canvas hides all below it.
class Canvas final : public CanvasElement {
public:
    static void Describe(Type<Canvas>& type);

    bool IsRoot() const { return &Root() == this; }
    const Canvas& Root() const;

    std::optional<int> Order() const { return _order; }
    void SetOrder(std::optional<int> order) { _order = order; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void FillScreenIfRoot();

    std::optional<int> _order;
};

}  // namespace Engine
