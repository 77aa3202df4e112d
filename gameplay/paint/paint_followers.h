#pragma once

#include <vector>

#include "gameplay/paint/paint_control.h"

namespace Engine {
class ChangeCounter;
class SpriteRenderer;
}  // namespace Engine

namespace Qelta::Template::Organization {

/// Something that follows how far some paintables have been painted, while the pen is on. Content names
/// their counters; without any it does nothing at all.
class PaintFollower : public Component {
public:
    static void Describe(Type<PaintFollower>& type);

protected:
    /// When enabled, before any paint.
    virtual void ShowStart() {}
    /// With the counters' mean ratio.
    virtual void Show(float meanRatio) = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnCounterUpdated();

    std::vector<Ref<ChangeCounter>> _changeCounters;
    Ref<PaintControl> _paintControl;  // left out, the scene's
};

/// Fades a sprite from one alpha to another.
class ItemUpdateAlphaWithBrush final : public PaintFollower {
public:
    static void Describe(Type<ItemUpdateAlphaWithBrush>& type);

private:
    void ShowStart() override;
    void Show(float meanRatio) override;

    Ref<SpriteRenderer> _targetSpriteRenderer;
    float _alphaFrom = 0;
    float _alphaThreshold = 1;  // at a whole ratio
};

/// Moves a thing between two local positions: forward while wiping, backward while painting back.
class ItemUpdatePositionWithBrush final : public PaintFollower {
public:
    static void Describe(Type<ItemUpdatePositionWithBrush>& type);

private:
    void ShowStart() override;
    void Show(float meanRatio) override;

    Ref<Object> _targetTransform;
    Vec3 _fromPosition{0};
    Vec3 _targetPosition{0};
    PaintControl::PaintMode _paintMode = PaintControl::PaintMode::Erase;
};

/// Grows a thing from a scale to 1, or shrinks it from 1.
class ItemUpdateScaleWithBrush final : public PaintFollower {
public:
    static void Describe(Type<ItemUpdateScaleWithBrush>& type);

private:
    void Show(float meanRatio) override;

    Ref<Object> _itemScaleTransform;
    float _scaleFrom = 0;
    bool _isAscending = true;
};

}  // namespace Qelta::Template::Organization
