#pragma once

#include "levelplay/boosters/next_move.h"

namespace Engine {
class SpriteRenderer;
}

namespace Qelta::Game {

/// A hand that makes a move of the level over and over, in the world, until the level asks for another
/// move. It stands aside while a finger is down, and touches nothing itself. Its object's origin is the tip
/// of the finger.
class HintFinger final : public Component {
public:
    /// How the hand stands at a moment of its loop.
    struct Pose {
        Vec2 tip{0};
        float alpha = 0;
        float press = 0;  // 0 lifted, 1 pressed onto the screen
    };

    static void Describe(Type<HintFinger>& type);

    void Show(NextMove move);
    const NextMove& Move() const { return _move; }

    /// Seconds of game time that one showing of the move takes, pause included.
    static float LoopSeconds(const NextMove& move);
    static Pose PoseAt(const NextMove& move, float seconds);

private:
    void OnUpdate() override;

    Ref<SpriteRenderer> _hand;
    NextMove _move;
    float _seconds = 0;      // into the loop
    float _shown = 0;        // how much of the hand is shown, eased in and out around touches
    float _sinceLookUp = 0;  // seconds since the move was last looked up
};

}  // namespace Qelta::Game
