#pragma once

#include "gameplay/progress/worked_item.h"

namespace Engine {
class SpriteRenderer;
}

namespace Qelta::Template::Organization {

/// Dough: it grows toward a final scale as a tool is rolled over it.
class ItemDragToChangeScale final : public WorkedItem {
public:
    static void Describe(Type<ItemDragToChangeScale>& type);

    void AddDistance(float distance) override;
    float Ratio() const { return _ratio; }

    bool CanChangeScale = false;
    /// Before the scale follows.
    Event<float> OnRatioChanged;

private:
    void OnCreate() override;

    Vec3 _targetFinalScale{1, 2, 1};
    Ref<SpriteRenderer> _referenceRenderer;  // if named, the item ends as large as its sprite
    float _totalMoveDistance = 100;
    Vec3 _defaultScale{1};
    float _currentMoveDistance = 0;
    float _ratio = 0;
};

/// Cross-fades its item, as that grows, into another sprite that grows with it.
class ItemDragToChangeScaleDeform final : public Component {
public:
    static void Describe(Type<ItemDragToChangeScaleDeform>& type);

private:
    void OnEnable() override;

    void Show(float ratio);

    bool _disableOldObject = true;
    Ref<SpriteRenderer> _newRenderer;
    Vec3 _fromScale{1};
};

}  // namespace Qelta::Template::Organization
