#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Qelta::Game {

/// Slides an interface element between two anchored positions, without end.
class AnchoredPositionAnimation final : public Component {
public:
    static void Describe(Type<AnchoredPositionAnimation>& type);

private:
    void OnEnable() override;

    Vec2 _fromPosition{0};
    Vec2 _toPosition{0};
    float _duration = 1;
    LoopType _loopType = LoopType::BackAndForth;
    Ease _ease = Ease::Linear;
};

}  // namespace Qelta::Game
