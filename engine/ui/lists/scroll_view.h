#pragma once

#include "engine/ui/lists/scroller.h"

namespace Engine {

/// Scrolls one child, however long that is made: by hand, or by a layout group and a size fitter.
class ScrollView final : public Scroller {
public:
    static void Describe(Type<ScrollView>& type);

private:
    ScrollRange Range() const override;
    void ShowContent() override;

    Ref<RectTransform> _content;
    float _snapStep = 0;
};

}  // namespace Engine
