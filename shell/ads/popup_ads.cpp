#include "shell/ads/popup_ads.h"

#include "engine/text/localisation.h"
#include "framework/ui/notice_popup.h"
#include "framework/ui/ui_manager.h"
#include "services/ads/max_integration.h"
#include "services/config/game_config.h"
#include "shell/config/define.h"

namespace Qelta::Game {

using Logistic::AdType;
using Logistic::MAXIntegration;

void ShowMediumRectangleWhileOpen(BaseUIView& view, std::string placement) {
    if (!GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_SHOW_MREC_AND_BANNER)) return;
    view.Run([placement = std::move(placement)]() -> Task<> {
        const ScopeGuard hide([] { MAXIntegration::I().HideAd(AdType::MediumRectangle); });
        MAXIntegration::I().ShowMediumRectangleAd(placement);
        co_await Until([] { return false; });  // a routine ends with its view
    });
}

bool WatchRewardedAd(const Tracked& owner, std::string placement, bool isMRec,
                     std::function<void()> onWatched) {
    if (!IsRewardedAdReady()) {
        ShowAdNotReadyNotice(isMRec);
        return false;
    }
    ShowRewardedAd(owner, std::move(placement), std::move(onWatched));
    return true;
}

bool IsRewardedAdReady() {
    return MAXIntegration::I().IsAdLoaded(AdType::Reward);
}

void ShowAdNotReadyNotice(bool isMRec) {
    if (auto* notice = UIManager::I().Open<NoticePopup>(Define::UIName::NOTICE_POPUP(isMRec)))
        notice->Init({.NoticeText = std::string(Texts().Get("STRING_AD_IS_NOT_READY"))});
}

void ShowRewardedAd(const Tracked& owner, std::string placement, std::function<void()> onWatched) {
    MAXIntegration::I().ShowAd(std::move(placement), AdType::Reward, {},
                               WhileAlive(owner, std::move(onWatched)));
}

}  // namespace Qelta::Game
