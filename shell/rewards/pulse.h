#pragma once

#include <vector>

#include "engine/tween/tweens.h"
#include "framework/animation/scale_animation.h"

namespace Qelta::Game {

/// Lets a reward's animations breathe, or stops them at their own size.
inline void SetPulse(const std::vector<Ref<ScaleAnimation>>& animations, bool isOn) {
    for (const Ref<ScaleAnimation>& animation : animations) {
        if (!animation) continue;
        if (isOn) {
            if (!animation->IsEnabled()) animation->SetEnabled(true);
            continue;
        }
        animation->SetEnabled(false);
        Tweens::Kill(animation->Self());
        animation->Self().SetLocalScale(1);
    }
}

}  // namespace Qelta::Game
