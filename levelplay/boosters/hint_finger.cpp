#include "levelplay/boosters/hint_finger.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"

namespace Qelta::Game {

namespace {

// Seconds of game time.
constexpr float AppearSeconds = 0.25f;
constexpr float PressSeconds = 0.2f;
constexpr float TapHoldSeconds = 0.15f;
constexpr float HoldSeconds = 1.2f;
constexpr float RestSeconds = 0.5f;
constexpr float DragEndSeconds = 0.2f;
constexpr float LiftSeconds = 0.3f;
constexpr float PauseSeconds = 0.35f;
constexpr float ShortestTravel = 0.5f;
constexpr float LongestTravel = 2;
constexpr float StandAsideSeconds = 0.15f;
constexpr float LookUpSeconds = 0.1f;

constexpr float TravelSpeed = 5;           // world units a second
constexpr Vec2 LiftOffset{0.25f, -0.25f};  // world units that the lifted hand stands off its point
constexpr float PressedScale = 0.88f;

float Smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float LengthOf(const std::vector<Vec2>& way) {
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
    return length;
}

/// The point at a fraction of the way's length.
Vec2 AlongWay(const std::vector<Vec2>& way, float fraction) {
    float left = fraction * LengthOf(way);
    for (size_t i = 1; i < way.size(); ++i) {
        const float piece = glm::distance(way[i - 1], way[i]);
        if (left <= piece && piece > 0) return glm::mix(way[i - 1], way[i], left / piece);
        left -= piece;
    }
    return way.back();
}

float TravelSeconds(const NextMove& move) {
    return std::clamp(LengthOf(move.way) / TravelSpeed, ShortestTravel, LongestTravel);
}

/// Down on the point for `pressed` seconds, then up, and at rest.
HintFinger::Pose PressAt(Vec2 point, float seconds, float pressed) {
    const float lift = AppearSeconds + PressSeconds + pressed;
    const float press =
        Smooth((seconds - AppearSeconds) / PressSeconds) - Smooth((seconds - lift) / PressSeconds);
    return {point + LiftOffset * (1 - press), Smooth(seconds / AppearSeconds), press};
}

}  // namespace

void HintFinger::Describe(Type<HintFinger>& type) {
    type.Field("_hand", &HintFinger::_hand).Required();
}

void HintFinger::Show(NextMove move) {
    _move = std::move(move);
    _seconds = 0;
    _shown = 1;
    _sinceLookUp = 0;
    OnUpdate();
}

float HintFinger::LoopSeconds(const NextMove& move) {
    switch (move.kind) {
        case NextMove::Kind::Tap: return AppearSeconds + 2 * PressSeconds + TapHoldSeconds + RestSeconds;
        case NextMove::Kind::Hold: return AppearSeconds + 2 * PressSeconds + HoldSeconds + RestSeconds;
        case NextMove::Kind::Drag: break;
    }
    return AppearSeconds + PressSeconds + TravelSeconds(move) + DragEndSeconds + LiftSeconds + PauseSeconds;
}

HintFinger::Pose HintFinger::PoseAt(const NextMove& move, float seconds) {
    if (move.way.empty()) return {};
    switch (move.kind) {
        case NextMove::Kind::Tap: return PressAt(move.way[0], seconds, TapHoldSeconds);
        case NextMove::Kind::Hold: return PressAt(move.way[0], seconds, HoldSeconds);
        case NextMove::Kind::Drag: break;
    }
    const float travel = TravelSeconds(move);
    const float start = AppearSeconds + PressSeconds;
    const float lift = start + travel + DragEndSeconds;
    const float press =
        Smooth((seconds - AppearSeconds) / PressSeconds) - Smooth((seconds - lift) / LiftSeconds);
    const float alpha = Smooth(seconds / AppearSeconds) - Smooth((seconds - lift) / LiftSeconds);
    const Vec2 point = AlongWay(move.way, Smooth((seconds - start) / travel));
    return {point + LiftOffset * (1 - press), alpha, press};
}

void HintFinger::OnUpdate() {
    // The hand keeps up with the things, and goes once what it shows is done. Looking costs more than the
    // rest of a frame of the level, and a tenth of a second late is soon enough.
    _sinceLookUp += Time().Delta();
    if (_sinceLookUp >= LookUpSeconds) {
        _sinceLookUp = 0;
        std::optional<NextMove> now = FindNextMove();
        if (!now || !now->IsSameAs(_move)) {
            Self().Destroy();
            return;
        }
        _move = std::move(*now);
    }

    const float step = Time().Delta() / StandAsideSeconds;
    if (Input().Fingers().empty()) {
        _shown = std::min(_shown + step, 1.f);
        _seconds = std::fmod(_seconds + Time().Delta(), LoopSeconds(_move));
    } else {
        // Out of the way of the player's own finger; it starts over when that is lifted.
        _shown = std::max(_shown - step, 0.f);
        _seconds = 0;
    }
    const Pose pose = PoseAt(_move, _seconds);
    Self().SetPosition(pose.tip);
    Self().SetLocalScale(1 - (1 - PressedScale) * pose.press);
    _hand->SetColor(_hand->GetColor().WithAlpha(pose.alpha * _shown));
}

}  // namespace Qelta::Game
