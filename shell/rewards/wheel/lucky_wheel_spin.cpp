#include "shell/rewards/wheel/lucky_wheel_spin.h"

#include <algorithm>
#include <cmath>

namespace Qelta::Game {
namespace {

constexpr float SpinSpeed = 1080;  // degrees a second
constexpr float FullTurn = 360;
constexpr int LeastOffset = -5;  // degrees, from the sector's centre
constexpr int OffsetEnd = 5;

}  // namespace

void LuckyWheelSpin::Describe(Type<LuckyWheelSpin>& type) {
    type.Field("maxSpeed", &LuckyWheelSpin::maxSpeed).Positive();
    type.Field("constantSpeedDuration", &LuckyWheelSpin::constantSpeedDuration);
    type.Field("decelerationTime", &LuckyWheelSpin::decelerationTime).Positive();
    type.Field("wheelTransform", &LuckyWheelSpin::wheelTransform).Required();
    type.Rule("constantSpeedDuration", "can't be negative",
              [](const LuckyWheelSpin& spin) { return spin.constantSpeedDuration >= 0; });
}

void LuckyWheelSpin::StartSpin(float finalEulerZ) {
    _targetOriginalEulerZ = finalEulerZ;
    targetEulerZ = finalEulerZ + static_cast<float>(Random().Int(LeastOffset, OffsetEnd));
    maxSpeed = SpinSpeed;
    // Full speed and an even slowing down would turn this far; the turn goes on to the next place at which
    // the wheel stands at the target, and the speed is raised to match.
    const float phases = constantSpeedDuration + decelerationTime / 2;
    const float natural = maxSpeed * phases;
    const float turns = std::ceil((natural + targetEulerZ) / FullTurn);
    _distance = turns * FullTurn - targetEulerZ;
    _currentSpeed = _distance / phases;
    _elapsedTime = 0;
    state = State::Constant;
    wheelTransform->SetLocalAngle(0);
}

void LuckyWheelSpin::Stop() {
    if (state == State::Finished) return;
    wheelTransform->SetLocalAngle(targetEulerZ);
    state = State::Finished;
}

float LuckyWheelSpin::TurnAt(float seconds) const {
    if (seconds <= constantSpeedDuration) return _currentSpeed * seconds;
    const float slowing = std::min(seconds - constantSpeedDuration, decelerationTime);
    return _currentSpeed * constantSpeedDuration +
           _currentSpeed * (slowing - slowing * slowing / (2 * decelerationTime));
}

void LuckyWheelSpin::OnUpdate() {
    if (state == State::Finished) return;
    _elapsedTime += Time().Delta();
    if (state == State::Constant && _elapsedTime >= constantSpeedDuration) state = State::Decelerating;
    if (_elapsedTime >= constantSpeedDuration + decelerationTime) {
        wheelTransform->SetLocalAngle(targetEulerZ);  // exactly where the prize is drawn
        state = State::Finished;
        OnLuckyWheelSpinComplete.Raise();
        return;
    }
    wheelTransform->SetLocalAngle(-std::fmod(TurnAt(_elapsedTime), FullTurn));
}

}  // namespace Qelta::Game
