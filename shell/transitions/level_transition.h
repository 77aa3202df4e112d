#pragma once

#include "shell/transitions/base_transition.h"

namespace Qelta::Game {

/// The transition on which the capybara walks.
class LevelTransition final : public BaseTransition {
public:
    /// The two values of `side`.
    static constexpr int Onward = 1;
    static constexpr int Homeward = -1;

    static void Describe(Type<LevelTransition>& type);

    /// Opens the view and starts it, unless a transition is running.
    static void Show(std::string sceneName, int side, std::function<void()> onFinish = {});
    void Init(std::string sceneName, int side, std::function<void()> onFinish = {});

private:
    Tween StartTimer() override;

    Ref<Object> _capyTraveller;
};

}  // namespace Qelta::Game
