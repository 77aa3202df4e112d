#pragma once

#include "framework/prelude.h"

namespace Engine {
class LayoutGroup;
}  // namespace Engine

namespace Qelta::Game {

/// Highlights a toggle that is on by its scale, and perhaps by a parent that is drawn further in front.
class ToggleScale final : public Component {
public:
    static void Describe(Type<ToggleScale>& type);

private:
    void OnCreate() override;
    void Show(bool isOn);

    Vec3 _normalScale{1};
    Vec3 _highlightScale{1};
    Ref<LayoutGroup> _layoutGroup;
    Ref<Object> _normalParentTransform;
    Ref<Object> _highlighParentTransform;
};

}  // namespace Qelta::Game
