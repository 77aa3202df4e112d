#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Scales its object down, never up, until its content is no larger than its own rectangle was.
class ShrinkToFit final : public LayoutController {
public:
    static void Describe(Type<ShrinkToFit>& type);

private:
    void Arrange(Axis axis) override;

    Ref<RectTransform> _content;  // a child, in the middle
};

}  // namespace Engine
