/*
 * Turns taps on the stars into one of two endings. If the first tap gives four or five, the game
 * is marked as rated at once and the store is asked a second later, or on closing if that comes
 * sooner. If it gives fewer, the text field and the submit button appear, and submit sets the mark
 * and asks the store only if the stars have since risen to four. The mark is kept in UserData, and
 * once it is set further taps on the stars do nothing.
 */
#include "shell/settings/rate_app_popup.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "framework/audio/sound_manager.h"
#include "framework/util/delayed_invoke.h"
#include "services/notify/rate_app_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr int LeastHappyStars = 4;
constexpr float ReviewDelay = 1;

// Kept as a service rather than in the popup, so that the static IsShowed can answer without an
// instance.
struct Shown {
    bool isShowed = false;
};

}  // namespace

void Star::Describe(Type<Star>& type) {
    type.Field("_bg", &Star::_bg).Required();
    type.Field("_front", &Star::_front).Required();
}

void Star::Show(bool isFilled) {
    _front->Self().SetActive(isFilled);
    _bg->Self().SetActive(!isFilled);
}

bool RateAppPopup::IsShowed() {
    return Service<Shown>().isShowed;
}

void RateAppPopup::Describe(Type<RateAppPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_stars", &RateAppPopup::_stars).Required();
    type.Field("_inputField", &RateAppPopup::_inputField).Required();
    type.Field("_btnSubmit", &RateAppPopup::_btnSubmit).Required();
    type.Field("_btnCancel", &RateAppPopup::_btnCancel).Required();
    type.Rule("_stars", "needs five stars",
              [](const RateAppPopup& popup) { return popup._stars.size() == 5; });
}

void RateAppPopup::OnCreate() {
    for (size_t i = 0; i < _stars.size(); ++i) {
        Button* button = _stars[i]->Self().Find<Button>();
        // The index is captured by value, so each handler keeps the place of its own star. A star
        // without a Button is passed over.
        if (button) button->OnClick.Add(*this, [this, i] { OnStarClick(static_cast<int>(i)); });
    }
    _btnSubmit->OnClick.Add(*this, &RateAppPopup::OnBtnSubmitClick);
    _btnCancel->OnClick.Add(*this, &RateAppPopup::OnBtnCancelClick);
}

void RateAppPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    ShowFeedback(false);
    for (const Ref<Star>& star : _stars) star->SetDeactiveStar();
    _inputField->SetText("");
    _starPicked = 0;
    _isReviewDue = false;
    Service<Shown>().isShowed = true;
}

void RateAppPopup::OnClose() {
    BasePopup::OnClose();
    // A player who gave many stars and then left in the short wait has still rated the game.
    AskForReviewIfDue();
}

void RateAppPopup::AskForReviewIfDue() {
    // The flag is cleared before the call. The delayed step and OnClose both come here, and
    // whichever is second finds nothing due, so one rating asks the store once.
    if (std::exchange(_isReviewDue, false)) RateAppManager::I().ShowPopup();
}

void RateAppPopup::ShowFeedback(bool isShown) {
    _inputField->Self().SetActive(isShown);
    _btnSubmit->Self().SetActive(isShown);
}

void RateAppPopup::OnStarClick(int index) {
    UserData& user = UserData::I();
    // This also ignores taps during the wait after a high rating, so a second delay can't be
    // started.
    if (user.IsAppRated()) return;
    SoundManager::I().PlaySFX("Sfx-Click");
    // Places count from 0 and stars from 1: a tap on index 2 gives 3, and the loop fills places 0,
    // 1 and 2.
    _starPicked = index + 1;
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (static_cast<int>(i) < _starPicked) {
            _stars[i]->SetActiveStar();
        } else {
            _stars[i]->SetDeactiveStar();
        }
    }
    if (_starPicked < LeastHappyStars) {
        ShowFeedback(true);
        return;
    }
    if (_btnSubmit->Self().IsActive()) return;  // the player began with few stars, and finishes with submit
    user.SetIsAppRated(true);
    _isReviewDue = true;
    InvokeDelay(*this, ReviewDelay, [this] {
        AskForReviewIfDue();
        CloseSelf();
    });
}

void RateAppPopup::OnBtnSubmitClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    UserData::I().SetIsAppRated(true);
    // On this path _isReviewDue is still false, so the close below doesn't ask a second time.
    if (_starPicked >= LeastHappyStars) RateAppManager::I().ShowPopup();
    CloseSelf();  // what was written goes nowhere: there is no place to send it
}

void RateAppPopup::OnBtnCancelClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    CloseSelf();
}

}  // namespace Qelta::Game
