#include "app/types/types.h"
#include "shell/claim/booster_claim_controllers.h"
#include "shell/claim/claim_reward_popup.h"
#include "shell/claim/coin_claim_controller.h"
#include "shell/claim/counters.h"
#include "shell/config/config_manager.h"
#include "shell/config/language_config.h"
#include "shell/config/level_manager.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "shell/rewards/reward_buttons.h"
#include "shell/startup/initialize_scene.h"
#include "shell/startup/inittialize_data_for_test.h"
#include "shell/transitions/level_transition.h"
#include "shell/transitions/scene_transition.h"

namespace App {

using namespace Qelta::Game;

void AddShellTypes(Engine::TypeRegistry& types) {
    types.Add<CityConfigData>();
    types.Add<ConfigManager>();
    types.Add<LanguageConfig>();
    types.Add<LevelDataConfig>();
    types.Add<LevelManager>();
    types.Add<OnlineRewardConfigData>();
    types.Add<TimeManager>();
    types.Add<UserData>();
    types.Add<InitializeScene>();
    types.Add<InittializeDataForTest>();
    types.Add<LevelTransition>();
    types.Add<SceneTransition>();
    types.Add<CoinView>();
    types.Add<HintView>();
    types.Add<CompassItemView>();
    types.Add<FreezeItemView>();
    types.Add<RemoveTimerView>();
    types.Add<BonusTimeView>();
    types.Add<BattlePassStarView>();
    types.Add<CoinClaimController>();
    types.Add<CompassClaimController>();
    types.Add<FreezeTimerClaimController>();
    types.Add<HintClaimController>();
    types.Add<ClaimRewardPopup>();
    types.Add<RewardButtons>();
}

}  // namespace App
