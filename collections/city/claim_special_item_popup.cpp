/*
 * Pops a found piece into view with the timer paused, and offers the close button only after a
 * delay. OnOpen pauses the timer and the close handler resumes it, so the two must stay a pair.
 */
#include "collections/city/claim_special_item_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "shell/player/time_manager.h"

namespace Qelta::Game {
namespace {

constexpr float PopInSeconds = 0.5f;
constexpr double CloseButtonDelay = 2;  // seconds, so that the piece is seen

}  // namespace

void ClaimSpecialItemPopup::Describe(Type<ClaimSpecialItemPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_goItem", &ClaimSpecialItemPopup::_goItem).Required();
    type.Field("_imgItem", &ClaimSpecialItemPopup::_imgItem).Required();
    type.Field("_btnClose", &ClaimSpecialItemPopup::_btnClose).Required();
}

void ClaimSpecialItemPopup::OnCreate() {
    _btnClose->OnClick.Add(*this, &ClaimSpecialItemPopup::OnCloseButtonClick);
}

void ClaimSpecialItemPopup::OnOpen(const ViewParam& param) {
    // A popup that is opened again would otherwise still show the button from the last time.
    _btnClose->Self().SetActive(false);
    TimeManager::I().PauseTimer(true);
    BasePopup::OnOpen(param);
    const auto* record = param.As<ClaimSpecialItemPopupParam>();
    _claimSpecialItemPopupParam = record ? *record : ClaimSpecialItemPopupParam{};
    if (!record) return;
    _imgItem->SetSprite(record->specialItemConfig.Sprite);
    _goItem->SetLocalScale(0);
    // OutBack overshoots the full scale a little before it settles at 1.
    Tweens::Scale(*_goItem, 1, PopInSeconds).SetEase(Ease::OutBack);
    Run(ShowCloseButtonLater());
}

Task<> ClaimSpecialItemPopup::ShowCloseButtonLater() {
    co_await Delay(CloseButtonDelay);
    _btnClose->Self().SetActive(true);
}

void ClaimSpecialItemPopup::OnCloseButtonClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    CloseSelf();
    TimeManager::I().PauseTimer(false);
    // The member is emptied before the call, so the callback runs at most once per opening, and
    // one that opens this popup again doesn't lose the parameter it has just set.
    if (auto close = std::exchange(_claimSpecialItemPopupParam.close, {})) close();
}

}  // namespace Qelta::Game
