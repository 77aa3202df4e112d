/*
 * Drives the looks of the tab and category buttons, and the coin offer with its countdown. Select
 * changes looks alone; clicks are left to whoever subscribes through button(). AdsItem receives
 * its reward and its next time from ShowItem, after which OnUpdate keeps comparing that time with
 * the clock and switches between watching and waiting.
 */
#include "collections/decor/shop_buttons.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/util/time/time_utils.h"

namespace Qelta::Game {
namespace {

constexpr float SelectSeconds = 0.25f;

int64_t NowTicks() {
    return TimeUtils::GetCurrentTime(false).Ticks();
}

}  // namespace

void ButtonTab::Describe(Type<ButtonTab>& type) {
    type.Field("_button", &ButtonTab::_button).Required();
    type.Field("_goIconSelected", &ButtonTab::_goIconSelected);
    type.Field("_goBackgroundSelected", &ButtonTab::_goBackgroundSelected);
}

void ButtonTab::Select(bool isSelected) {
    if (_goIconSelected) _goIconSelected->SetActive(isSelected);
    if (_goBackgroundSelected) _goBackgroundSelected->SetActive(isSelected);
}

void ButtonCategory::Describe(Type<ButtonCategory>& type) {
    type.Field("_button", &ButtonCategory::_button).Required();
    type.Field("_goIcon", &ButtonCategory::_goIcon).Required();
    type.Field("_goSelected", &ButtonCategory::_goSelected).Required();
}

void ButtonCategory::Select(bool isSelected) {
    _goSelected->SetActive(isSelected);
    // Both tweens are stopped first, so a quick change of category does not leave old and new ones
    // moving the same icon.
    _scale.Kill();
    _lift.Kill();
    _scale = Tweens::Scale(*_goIcon, isSelected ? 1.f : 0.7f, SelectSeconds);
    _lift = Tweens::AnchoredMoveY(_goIcon->GetRect(), isSelected ? 40.f : 5.f, SelectSeconds);
}

void AdsItem::Describe(Type<AdsItem>& type) {
    type.Field("type", &AdsItem::type);
    type.Field("_txtTime", &AdsItem::_txtTime).Required();
    type.Field("_pnlWatch", &AdsItem::_pnlWatch).Required();
    type.Field("_pnlWait", &AdsItem::_pnlWait);
    type.Field("_txtReward", &AdsItem::_txtReward).Required();
    type.Field("_btnWatch", &AdsItem::_btnWatch).Required();
}

void AdsItem::ShowItem(const std::vector<FreeModeConfig::ItemCoinOffer>& offers, int64_t nextTime) {
    const auto offer = std::ranges::find(offers, type, &FreeModeConfig::ItemCoinOffer::type);
    // With no offer of this type the item keeps its previous text and time.
    if (offer == offers.end()) return;
    _cacheTime = nextTime;
    _txtReward->SetText(std::to_string(offer->reward));
    SetUsable(NowTicks() >= _cacheTime);
    // Fills in the countdown at once instead of leaving old text until the next update.
    OnUpdate();
}

void AdsItem::OnUpdate() {
    const int64_t left = _cacheTime - NowTicks();
    if (left > 0) {
        // Rounds up to whole seconds, so 00:00:00 is never written while time is left: 0.2 s shows
        // 00:00:01, and 3661.2 s becomes 3662, shown as 01:01:02.
        const int64_t seconds = (left + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond;
        _txtTime->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    }
    // Checked on every update, so the button unlocks by itself when the time comes.
    SetUsable(left <= 0);
}

void AdsItem::SetUsable(bool isUsable) {
    // Called every update, so the button is touched just when its state differs.
    if (_btnWatch->IsInteractable() != isUsable) _btnWatch->SetInteractable(isUsable);
    _pnlWatch->SetActive(isUsable);
    if (_pnlWait) _pnlWait->SetActive(!isUsable);
}

}  // namespace Qelta::Game
