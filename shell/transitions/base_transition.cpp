#include "shell/transitions/base_transition.h"

#include "engine/scene/scenes.h"

namespace Qelta::Game {
namespace {

/// Each kind of transition has a twin, so no one view can know that another is running.
struct Turn {
    Ref<BaseTransition> holder;
};

}  // namespace

void BaseTransition::Describe(Type<BaseTransition>& type) {
    type.Base<BaseUIView>();
    type.Field("_duration", &BaseTransition::_duration).Positive();
}

BaseTransition* BaseTransition::Running() {
    return Service<Turn>().holder.Get();
}

bool BaseTransition::Begin(std::string sceneName, std::function<void()> onFinish) {
    if (Running()) {
        if (!IsInitialized()) CloseSelf();  // opened in vain, it would cover the screen for good
        return false;
    }
    RunTask(ChangeScene(std::move(sceneName), std::move(onFinish)));
    return true;
}

Task<> BaseTransition::ChangeScene(std::string sceneName, std::function<void()> onFinish) {
    Service<Turn>().holder = this;
    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadHeldBack(std::move(sceneName));
    co_await StartTimer();
    load->AllowActivation();
    co_await Until([&] { return load->IsDone(); });
    Service<Assets>().ReleaseUnused();

    Service<Turn>().holder = nullptr;
    if (onFinish) Guarded(GetHandle(), onFinish);
    CloseSelf();
}

}  // namespace Qelta::Game
