#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Gives its rectangle the size that its layout group, text or image prefers.
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Type<ContentSizeFitter>& type);

private:
    void Fit(Axis axis) override;

    Sides _sides = Sides::Both;
};

}  // namespace Engine
