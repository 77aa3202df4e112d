#pragma once

#include "gameplay/tools/completable.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// A tap or a lid: it completes when it is let go near an angle. The item's angle is read in [0, 360) and
/// the test doesn't wrap, so 355 is not near 0.
class ItemRotateToAngle final : public Component, public Completable {
public:
    static void Describe(Type<ItemRotateToAngle>& type);

    float TargetAngle() const { return _targetAngle; }
    float Threshold() const { return _threshold; }
    bool IsNearTarget() const { return std::abs(_targetAngle - Self().EulerAngles().z) <= _threshold; }

private:
    void OnEnable() override;

    void CheckAngle();

    float _targetAngle = 0;
    float _threshold = 0;
    Asset<SoundSO> _sfx;
};

}  // namespace Qelta::Template::Organization
