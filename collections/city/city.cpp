/*
 * Draws one city's page and keeps the state of its chest. Show fills the piece slots; ShowChest
 * then sets the chest to locked, waiting or ready, and OnUpdate counts the wait down and turns
 * waiting into ready. Taps go out through the callback given to ShowChest. Call Show before
 * ShowChest, because Show turns the lock panel on whatever the city's state.
 */
#include "collections/city/city.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/text/pattern.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/util/time/time_utils.h"
#include "shell/player/user_save_data.h"

namespace Qelta::Game {
namespace {

int64_t LocalTicks() {
    return TimeUtils::GetCurrentTime(false).Ticks();
}

}  // namespace

void City::Describe(Type<City>& type) {
    type.Field("_btnChest", &City::_btnChest).Required();
    type.Field("_fxReady", &City::_fxReady).Required();
    type.Field("_chestAnimator", &City::_chestAnimator).Required();
    type.Field("_pnlCountDown", &City::_pnlCountDown).Required();
    type.Field("_txtCountDown", &City::_txtCountDown).Required();
    type.Field("_pnlLock", &City::_pnlLock).Required();
    type.Field("_pnlCoin", &City::_pnlCoin).Required();
    type.Field("_txtCoin", &City::_txtCoin).Required();
    type.Field("_coinImageParent", &City::_coinImageParent).Required();
    type.Field("_randomRect", &City::_randomRect).Required();
    type.Field("_randomRect2", &City::_randomRect2).Required();
    type.Field("itemRequirement", &City::itemRequirement).Required();
    type.Field("_itemOnBases", &City::_itemOnBases).Required();
    // Show walks both lists with one index, so a missing slot would make it read past the end of
    // _itemOnBases.
    type.Rule("_itemOnBases", "needs one slot for each required piece",
              [](const City& city) { return city._itemOnBases.size() == city.itemRequirement.size(); });
}

// Rounds up to whole seconds, so the text reaches 00:00 only when nothing is left. A wait of
// 3,599.2 seconds counts as 3,600 and gives "1:00:00", one of 75 seconds gives "01:15", and a
// negative one counts as 0.
std::string City::CountdownText(int64_t ticks) {
    const int64_t seconds =
        std::max<int64_t>(0, (ticks + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
    const int64_t hours = seconds / 3600;
    if (hours > 0) return Format("{0}:{1:00}:{2:00}", hours, seconds / 60 % 60, seconds % 60);
    return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void City::OnEnable() {
    _btnChest->OnClick.WhileEnabled(*this, [this] { OnChestClick(); });
}

void City::Show(const CityData* data, Actions actions) {
    _pnlLock->SetActive(true);
    if (!data) return;
    for (size_t i = 0; i < itemRequirement.size(); ++i) {
        const int piece = itemRequirement[i];
        ItemOnBase& slot = *_itemOnBases[i];
        slot.Setup(piece, actions.place, actions.showDetail);
        // Saved pieces come first: a piece in the saved list shows as found with true, and isFound
        // is asked only about the others. A piece that neither knows keeps what Setup gave it.
        if (std::ranges::count(data->CollectedItem, piece) > 0) {
            slot.ShowFound(true);
        } else if (actions.isFound && actions.isFound(piece)) {
            slot.ShowFound(false);
        }
    }
}

void City::ShowChest(int reward, bool isClear, int64_t nextTimeToClaim, OnClickChest onClickChest) {
    _onClickChest = std::move(onClickChest);
    _isUnlock = isClear;
    _pnlCountDown->SetActive(isClear);
    _pnlLock->SetActive(!isClear);
    _pnlCoin->SetActive(false);
    _txtCoin->SetText(std::to_string(reward));
    _nextTimeToClaim = nextTimeToClaim;
    _isReady = false;
    _isOpening = false;
    _fxReady->SetActive(false);
    if (isClear && nextTimeToClaim <= LocalTicks()) BecomeReady();
    // Writes the countdown at once, so that the page doesn't show an old text until the next
    // frame.
    OnUpdate();
}

void City::BecomeReady() {
    _isReady = true;
    _fxReady->SetActive(true);
    _pnlCountDown->SetActive(false);
    _pnlCoin->SetActive(true);
}

// The countdown reads the same clock as the chest, so that a chest that shows itself ready opens.
void City::OnUpdate() {
    // Ready is final until the next ShowChest: once it is set the clock is no longer read, so
    // setting the clock back doesn't bring the countdown back.
    if (!_isUnlock || _isReady || _isOpening) return;
    const int64_t remaining = _nextTimeToClaim - LocalTicks();
    if (remaining <= 0) {
        BecomeReady();
        return;
    }
    _txtCountDown->SetText(CountdownText(remaining));
}

void City::OpenChest() {
    _isOpening = true;
    _pnlCoin->SetActive(false);
    _chestAnimator->SetTrigger("Open");
}

void City::OnChestClick() {
    if (_isOpening) return;
    SoundManager::I().PlaySFX("Sfx-Click");
    // The callback learns only whether the city is clear, and a tap during the wait gets here too.
    // Whether the wait is over has to be read from IsReady.
    if (_onClickChest) _onClickChest(_isUnlock);
}

}  // namespace Qelta::Game
