#pragma once

#include "framework/prelude.h"

namespace Qelta::Game {

/// Turns the lucky wheel: at full speed, then slowing evenly to rest on the angle that it was given. The
/// turn is a function of the time since the start, so the wheel rests on that angle at any frame rate.
class LuckyWheelSpin final : public Component {
public:
    enum class State { Constant, Decelerating, Finished };

    static void Describe(Type<LuckyWheelSpin>& type);

    /// Comes to rest at `finalEulerZ` (degrees, counter-clockwise) and a few degrees to either side.
    void StartSpin(float finalEulerZ);
    /// Puts the wheel at rest on its target at once, and tells nobody.
    void Stop();
    State GetState() const { return state; }
    float TargetEulerZ() const { return targetEulerZ; }

    Event<> OnLuckyWheelSpinComplete;

private:
    void OnUpdate() override;
    /// The turn so far, clockwise, in degrees.
    float TurnAt(float seconds) const;

    float maxSpeed = 360;  // degrees a second, the least that a spin turns at
    float constantSpeedDuration = 2;
    float decelerationTime = 2;
    float targetEulerZ = 0;
    Ref<Object> wheelTransform;

    float _targetOriginalEulerZ = 0;
    float _currentSpeed = 0;  // of the constant phase, so that the turn ends on the target
    float _distance = 0;
    float _elapsedTime = 0;
    State state = State::Finished;
};

}  // namespace Qelta::Game
