#include "shell/transitions/base_transition.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "services/ads/admob_integration.h"
#include "services/ads/max_integration.h"
#include "services/config/game_config.h"
#include "shell/ads/popup_ads.h"
#include "shell/config/define.h"

namespace Qelta::Game {
namespace {

/// Each kind of transition has a twin, so no one view can know that another is running.
struct Turn {
    Ref<BaseTransition> holder;
};

bool IsMenuScene(std::string_view sceneName) {
    using namespace Define::SceneName;
    constexpr std::array Menus = {INITIALIZE_SCENE, MAIN_MENU_SCENE, LEVEL_SELECTION_SCENE,
                                  FREE_MODE_SELECTION_SCENE};
    return std::ranges::count(Menus, sceneName) > 0;
}

/// A collapsible banner would unfold over the things that the player has to touch.
void ShowPlayBanner() {
    Logistic::AdMobIntegration::I().HideAd(Logistic::AdType::CollapsibleBanner);
    if (GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_SHOW_MREC_AND_BANNER))
        Logistic::MAXIntegration::I().ShowNormalBannerAd("in_game_home");
}

}  // namespace

void BaseTransition::Describe(Type<BaseTransition>& type) {
    type.Base<BaseUIView>();
    type.Field("_duration", &BaseTransition::_duration).Positive();
}

BaseTransition* BaseTransition::Running() {
    return Service<Turn>().holder.Get();
}

void BaseTransition::OnOpen(const ViewParam& param) {
    BaseUIView::OnOpen(param);
    ShowMediumRectangleWhileOpen(*this, "popup_watch_ads_unlock_level");
}

bool BaseTransition::Begin(std::string sceneName, std::function<void()> onFinish) {
    if (Running()) {
        if (!IsInitialized()) CloseSelf();  // opened in vain, it would cover the screen for good
        return false;
    }
    if (!IsMenuScene(sceneName)) ShowPlayBanner();
    RunTask(ChangeScene(std::move(sceneName), std::move(onFinish)));
    return true;
}

Task<> BaseTransition::ChangeScene(std::string sceneName, std::function<void()> onFinish) {
    Service<Turn>().holder = this;
    const Tween timer = StartTimer();
    // The view's first picture is a frame's work of its own; the scene is read, and its drawings handed to
    // the workers, at the end of the next.
    co_await NextFrame();
    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadHeldBack(std::move(sceneName));
    co_await timer;
    load->AllowActivation();
    co_await Until([&] { return load->IsDone(); });
    Service<Assets>().ReleaseUnused();

    Service<Turn>().holder = nullptr;
    if (onFinish) Guarded(GetHandle(), onFinish);
    CloseSelf();
}

}  // namespace Qelta::Game
