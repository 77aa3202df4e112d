/*
 * Ties ads to the life of the views that show them. Views that want the medium rectangle join one
 * shared list, which shrinks as the UI manager reports closed views, and the last to leave hides
 * the ad. A rewarded ad is checked for first, and either shown or replaced by a notice.
 */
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

namespace {

/// Hides the rectangle when the last of the views that asked for it has closed: one of them often opens
/// before another closes.
class RectangleUsers final : public Tracked {
public:
    RectangleUsers() { UIManager::OnClosedView.Add(*this, &RectangleUsers::Leave); }

    void Join(BaseUIView& view) { _views.emplace_back(view); }

private:
    void Leave(BaseUIView& view) {
        // Views that never joined are reported here too, and their closing must not touch the ad.
        // If A opens B and then closes, B is still listed, so the rectangle stays until B closes.
        if (std::erase(_views, Ref(view)) == 0) return;
        // A view destroyed without closing leaves an empty reference, which would keep the list
        // from ever becoming empty.
        std::erase(_views, Ref<BaseUIView>());
        if (_views.empty()) MAXIntegration::I().HideAd(AdType::MediumRectangle);
    }

    std::vector<Ref<BaseUIView>> _views;
};

}  // namespace

void ShowMediumRectangleWhileOpen(BaseUIView& view, std::string placement) {
    if (!GameConfig::I().GetBooleanValue(GameConfigKey::ENABLE_SHOW_MREC_AND_BANNER)) return;
    Service<RectangleUsers>().Join(view);
    MAXIntegration::I().ShowMediumRectangleAd(std::move(placement));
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
    // If the notice can't be opened, nothing is shown, and `WatchRewardedAd` still returns false.
    if (auto* notice = UIManager::I().Open<NoticePopup>(Define::UIName::NOTICE_POPUP(isMRec)))
        notice->Init({.NoticeText = Localise("STRING_AD_IS_NOT_READY")});
}

void ShowRewardedAd(const Tracked& owner, std::string placement, std::function<void()> onWatched) {
    MAXIntegration::I().ShowAd(std::move(placement), AdType::Reward, {},
                               WhileAlive(owner, std::move(onWatched)));
}

}  // namespace Qelta::Game
