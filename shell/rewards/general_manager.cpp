#include "shell/rewards/general_manager.h"

#include "shell/player/user_data.h"

namespace Qelta::Game {

void GeneralManager::Init(bool enableOnlineReward) {
    if (!_onlineRewardResolver) _onlineRewardResolver.emplace(enableOnlineReward);
}

void GeneralManager::OnUpdate() {
    if (!_onlineRewardResolver) return;
    // The remote values come after the start: one that lifts the lock lets the track run from then on.
    if (!_onlineRewardResolver->IsEnable() && UserData::I().IsEnableOnlineRewardFeature())
        _onlineRewardResolver->Resume();
    _onlineRewardResolver->FeedProgress();
}

}  // namespace Qelta::Game
