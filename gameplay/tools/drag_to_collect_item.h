#pragma once

#include "gameplay/tools/sweeping_tool.h"

namespace Qelta::Template::Organization {

/// A scoop: items near its holder fly into it, and stay there.
class DragToCollectItem final : public SweepingTool {
public:
    static void Describe(Type<DragToCollectItem>& type);

    Object& GetFocusParent() const override { return *_holder; }

    Event<Object&> OnCollectItem;
    Event<Object&> OnCollectItemAfterAnimation;

private:
    void Sweep(Object& item) override;

    Ref<Object> _holder;
    float _holderContainRadius = 0.5f;
};

}  // namespace Qelta::Template::Organization
