#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Qelta::Game {

/// Feeds the designer's actions a value that runs from one number to another, each time it is enabled.
class Zoom final : public Component {
public:
    static void Describe(Type<Zoom>& type);

private:
    void OnEnable() override;

    ActionList onZoom;
    float _from = 0;
    float _to = 0;
    float _duration = 1;  // seconds
    Tween _tween;
};

}  // namespace Qelta::Game
