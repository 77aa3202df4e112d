#include "shell/rewards/general_manager.h"

namespace Qelta::Game {

void GeneralManager::Init(bool enableOnlineReward) {
    if (!_onlineRewardResolver) _onlineRewardResolver.emplace(enableOnlineReward);
}

void GeneralManager::OnUpdate() {
    if (_onlineRewardResolver) _onlineRewardResolver->FeedProgress();
}

}  // namespace Qelta::Game
