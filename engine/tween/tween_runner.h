#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace Engine {

/// The world's service that owns all tweens and moves them on, oldest first.
class TweenRunner final : public Tracked {
public:
    TweenRunner();

    template <class State, class... Args>
    State& Start(Args&&... args) {
        return static_cast<State&>(
            *_tweens.emplace_back(std::make_unique<State>(std::forward<Args>(args)...)));
    }

    /// Visits the tweens that run on their own. Those that the visitor starts are left out.
    void ForEach(FunctionRef<void(TweenState&)> visit);

private:
    void Update();

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace Engine
