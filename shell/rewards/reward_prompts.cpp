#include "shell/rewards/reward_prompts.h"

#include "framework/ui/ui_manager.h"
#include "framework/util/time/time_utils.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "shell/transitions/base_transition.h"

namespace Qelta::Game {
namespace {

constexpr double PromptDelay = 0.5;

/// Waits on the long-lived manager, so that a scene that goes first doesn't take the wait with it; then
/// opens nothing in another scene, during a transition, or over a popup.
void OpenSoon(const Component& from, std::string path, bool (*stillWanted)()) {
    GeneralManager::I().RunTask([path = std::move(path), from = Ref(from), stillWanted]() -> Task<> {
        co_await Delay(PromptDelay);
        if (!from || BaseTransition::Running()) co_return;
        if (!UIManager::I().GetOpenedViewsInLayer(EUILayer::Popup).empty()) co_return;
        if (stillWanted && !stillWanted()) co_return;
        UIManager::I().Open(path);
    });
}

}  // namespace

bool IsBeforeToday(DateTime time) {
    if (time == DateTime()) return true;
    return time.ToLocalTime().Date() < TimeUtils::GetCurrentTime(false).Date();
}

bool IsDailyBonusDue() {
    return IsBeforeToday(UserData::I().LastTimeClaimDailyBonus());
}

void OpenDailyBonusSoon(const Component& from) {
    OpenSoon(from, Define::UIName::DAILY_BONUS_POPUP, nullptr);
}

void IntroduceOnlineRewardsSoon(const Component& from) {
    OpenSoon(from, Define::UIName::ONLINE_REWARD_POPUP,
             [] { return UserData::I().IsEnableDailyBonusFeature(); });
}

}  // namespace Qelta::Game
