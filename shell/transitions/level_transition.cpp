/*
 * Opens the level transition's view and hands the scene change to Begin. The timer is a plain wait
 * of `_duration`, so the old scene stays that long.
 */
#include "shell/transitions/level_transition.h"

#include "framework/ui/ui_manager.h"
#include "shell/config/define.h"

namespace Qelta::Game {

void LevelTransition::Describe(Type<LevelTransition>& type) {
    type.Base<BaseTransition>();
    type.Field("_capyTraveller", &LevelTransition::_capyTraveller).Required();
}

void LevelTransition::Show(std::string sceneName, int side, std::function<void()> onFinish) {
    if (Running()) return;
    if (auto* view = UIManager::I().Open<LevelTransition>(Define::UIName::LEVEL_TRANSITION())) {
        view->Init(std::move(sceneName), side, std::move(onFinish));
    }
}

void LevelTransition::Init(std::string sceneName, int side, std::function<void()> onFinish) {
    // The scale is set just when Begin has started the change, so a refused call can't turn the
    // figure. A side of 1 gives an x scale of -1, and -1 gives 1.
    if (Begin(std::move(sceneName), std::move(onFinish))) _capyTraveller->SetLocalScale(Vec3(-side, 1, 1));
}

Tween LevelTransition::StartTimer() {
    return Sequence(*this).Wait(_duration);
}

}  // namespace Qelta::Game
