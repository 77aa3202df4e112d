#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Qelta::Template::Organization {

class ItemDragIntoBoxController;

/// Floats its item up and down while it lies loose.
class ItemDragHoverAnimation final : public Component {
public:
    static void Describe(Type<ItemDragHoverAnimation>& type);

    void Init(float distance, float duration);
    /// An item that is held at an offset sinks back by it after a drop, but never below this local height.
    void SetEnableMinY(bool enableMinY, float minY);

    void DoHover(bool isDropOutSideScreenView);
    void StopHover() { _tweener.Kill(); }

private:
    void OnCreate() override;
    void OnStart() override;

    void FloatAtHome();
    void DriftThenFloat();
    void FloatBy(float height);
    void Repeat(Tween oneWay);

    float _distance = 0.5f;
    float _duration = 2;  // seconds of one way
    Ref<ItemDragIntoBoxController> _itemDrag;
    Tween _tweener;
    bool _enableMinY = false;
    float _minY = 0;
};

}  // namespace Qelta::Template::Organization
