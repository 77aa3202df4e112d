#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "framework/ui/base_ui_view.h"

namespace Qelta::Game {

/// A view that covers the screen while the scene changes. One transition runs at a time, of either kind.
class BaseTransition : public BaseUIView {
public:
    static void Describe(Type<BaseTransition>& type);

    /// The transition that is running, or null.
    static BaseTransition* Running();
    bool IsInitialized() const { return Running() == this; }

    void OnOpen(const ViewParam& param) override;

protected:
    /// `onFinish` runs in the new scene, just before the view closes. False, with nothing started, while
    /// a transition runs.
    bool Begin(std::string sceneName, std::function<void()> onFinish);
    /// The old scene stays until this tween completes.
    virtual Tween StartTimer() = 0;

    float _duration = 1;  // seconds of game time

private:
    Task<> ChangeScene(std::string sceneName, std::function<void()> onFinish);
};

}  // namespace Qelta::Game
