/*
 * Advances the independent tweens once per Tweens phase, ends those whose target is gone even
 * while time stands still, and frees the ended ones after the walk.
 */
#include "engine/tween/tween_runner.h"

#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace Engine {

TweenRunner::TweenRunner() {
    World::Current().On(Phase::Tweens).Add(*this, &TweenRunner::Update);
}

void TweenRunner::ForEach(FunctionRef<void(TweenState&)> visit) {
    // A visitor may start tweens and so reallocate the list: an index survives that, and the count
    // taken beforehand leaves the new ones out.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (!tween.HasEnded() && !tween.IsStep()) visit(tween);
    }
}

void TweenRunner::Update() {
    const float seconds = Time().Delta();
    ForEach([&](TweenState& tween) {
        if (!tween.Target()) {
            tween.End();
        } else if (seconds > 0) {
            tween.Advance(seconds);
        }
    });
    std::erase_if(_tweens, [](const auto& tween) { return tween->HasEnded(); });
}

}  // namespace Engine
