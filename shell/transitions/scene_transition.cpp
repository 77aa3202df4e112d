/*
 * Opens the progress bar's view and starts the scene change. The bar's tween doubles as the timer,
 * so the old scene stays until the bar reaches 1.
 */
#include "shell/transitions/scene_transition.h"

#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/define.h"

namespace Qelta::Game {

void SceneTransition::Describe(Type<SceneTransition>& type) {
    type.Base<BaseTransition>();
    type.Field("_progressBar", &SceneTransition::_progressBar).Required();
}

void SceneTransition::Show(std::string sceneName, std::function<void()> onFinish) {
    if (Running()) return;
    if (auto* view = UIManager::I().Open<SceneTransition>(Define::UIName::SCENE_TRANSITION())) {
        view->Init(std::move(sceneName), std::move(onFinish));
    }
}

void SceneTransition::Init(std::string sceneName, std::function<void()> onFinish) {
    Begin(std::move(sceneName), std::move(onFinish));
}

void SceneTransition::OnOpen(const ViewParam& param) {
    BaseTransition::OnOpen(param);
    // The tween heads for 1 from the value that the slider holds. A bar left at 1 by an earlier
    // run would have no way to go.
    _progressBar->SetValue(0);
}

Tween SceneTransition::StartTimer() {
    return Tweens::Property(*_progressBar, &Slider::Value, &Slider::SetValue, 1, _duration)
        .SetEase(Ease::Linear);
}

}  // namespace Qelta::Game
