#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Overrides what its object asks of a layout group or a size fitter. A negative number overrides nothing.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    /// Whether the parent's group leaves this object out.
    bool IsIgnored() const { return _isIgnored && IsEnabled(); }
    SizeRequest Amend(SizeRequest request, Axis axis) const;

private:
    bool _isIgnored = false;
    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
};

}  // namespace Engine
