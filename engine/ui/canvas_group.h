#pragma once

#include "engine/ui/canvas_element.h"

namespace Engine {

/// Fades its object and all below it, and switches their input.
class CanvasGroup final : public CanvasElement {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.f, 1.f); }

    /// When off, controls below don't react, but still cover what is behind them and keep their look.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Whether no group on or above an object has switched interaction off.
    static bool AllowsInteraction(const Object& object);

    void Affect(CanvasState& state) const override;

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _takesTouches = true;  // when off, touches pass through
};

}  // namespace Engine
