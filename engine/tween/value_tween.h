#pragma once

#include <optional>

#include "engine/tween/tween_state.h"

namespace Engine {

/// Takes a value straight from its start to its end.
class ValueTween final : public TweenState {
public:
    ValueTween(Handle target, TweenChannel channel, TweenValue to, float seconds);

    void StartFrom(TweenValue start);
    void MakeRelative() { _isRelative = true; }

private:
    void Begin() override;
    void Show(double progress, int64_t laps) override;

    TweenChannel _channel;
    std::optional<glm::dvec4> _from;
    glm::dvec4 _to;
    bool _isRelative = false;
};

}  // namespace Engine
