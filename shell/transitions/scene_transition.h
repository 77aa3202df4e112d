#pragma once

#include "shell/transitions/base_transition.h"

namespace Engine {
class Slider;
}

namespace Qelta::Game {

/// The transition with a progress bar.
class SceneTransition final : public BaseTransition {
public:
    static void Describe(Type<SceneTransition>& type);

    /// Opens the view and starts it, unless a transition is running.
    static void Show(std::string sceneName, std::function<void()> onFinish = {});
    void Init(std::string sceneName, std::function<void()> onFinish = {});

    void OnOpen(const ViewParam& param) override;

private:
    Tween StartTimer() override;

    Ref<Slider> _progressBar;
};

}  // namespace Qelta::Game
