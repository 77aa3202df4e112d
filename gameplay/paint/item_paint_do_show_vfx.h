#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Engine {
class ChangeCounter;
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Qelta::Template::Organization {

class ItemBrush;

/// Sprinkles an effect while the brush beside it paints: a short burst whenever enough pixels change in a
/// frame, or else for as long as the brush's tip is over one of its paintables.
class ItemPaintDoShowVfx final : public Component {
public:
    static void Describe(Type<ItemPaintDoShowVfx>& type);

private:
    /// More than this many pixels must change between two frames for a burst.
    static constexpr int LeastChangeForBurst = 200;
    static constexpr float ArmingDelay = 1;  // seconds

    void OnStart() override;
    void OnLateUpdate() override;

    Task<> Arm();
    Task<> Burst();
    void WatchCounts();
    void WatchTip();

    Ref<ItemBrush> _brush;
    std::vector<Ref<ChangeCounter>> _changeCounters;
    std::vector<Ref<Collider>> _colliders;
    std::vector<int> _count;
    Ref<ParticleSystem> _vfxGameObject;
    float _vfxLifeTime = 0.2f;  // seconds
    bool _onlyShowWhenPaint = false;
    Job _cts;  // the running burst
    bool _isSnowFXEnabled = false;
    bool _hasArrays = false;
    bool _hasChange = false;
    bool _isShowingVFX = false;
};

}  // namespace Qelta::Template::Organization
