/*
 * Plays the part of a consent service, with its outcome ruled by the settings. `UpdateInfo` works
 * out the status, and `LoadAndShowFormIfRequired` then puts the form up if that status is
 * `Required`. `ShowForm` keeps the player's answer in the preferences, where the next `UpdateInfo`
 * finds it. Errors are returned as values, and an empty step means success.
 */
#include "platform/desktop/desktop_consent.h"

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "platform/desktop/journal.h"
#include "platform/desktop/screen_cover.h"
#include "platform/preferences.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr const char* Name = "consent";
// `UpdateInfo` looks only for the key's presence, so a refusal counts as an answer as well.
constexpr const char* AnswerKey = "IABTCF_AddtlConsent";
// The ad providers, as consented to and as merely disclosed.
constexpr const char* Accepted = "2~89.1301.2878~dv.";
constexpr const char* Declined = "2~~dv.89.1301.2878";

}  // namespace

void ConsentForm::Describe(Type<ConsentForm>& type) {
    type.Field("accept", &ConsentForm::_accept).Required();
    type.Field("decline", &ConsentForm::_decline).Required();
}

// The buttons just set `_answer`, and the waiting coroutine notices it and takes the form away.
Task<bool> ConsentForm::Ask() {
    _accept->OnClick.Add(*this, [this] { _answer = true; });
    _decline->OnClick.Add(*this, [this] { _answer = false; });
    co_await Until([form = Ref(*this)] { return form->_answer.has_value(); });
    Dismiss(Self());
    co_return _answer == true;
}

const Object& ConsentForm::AcceptButton() const {
    return _accept->Self();
}

// A failing service takes precedence over being offline, so with both set the error is 1, not 2.
std::optional<ConsentError> DesktopConsent::Trouble() const {
    if (_settings.consent == ConsentNeed::Error) return ConsentError{1, "The consent service failed."};
    if (!_settings.online) return ConsentError{2, "The consent service can't be reached."};
    return {};
}

// The age is journalled and has no effect on the outcome. An error leaves the status as it was, so
// consent obtained earlier still lets ads be requested.
Consent::Step DesktopConsent::UpdateInfo(bool isUnderAgeOfConsent) {
    Service<Journal>().Record(Name, "update", {{"underAge", isUnderAgeOfConsent}});
    co_await NextFrame();
    if (auto error = Trouble()) co_return error;
    if (_settings.consent == ConsentNeed::NotRequired) {
        _status = ConsentStatus::NotRequired;
    } else {
        _status = Service<Preferences>().Has(AnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }
    co_return std::nullopt;
}

Consent::Step DesktopConsent::LoadAndShowFormIfRequired() {
    co_await NextFrame();
    // `Unknown` ends here as well: without a successful `UpdateInfo` no form appears, and the step
    // still succeeds.
    if (_status != ConsentStatus::Required) co_return std::nullopt;
    co_return co_await ShowForm();
}

Consent::Step DesktopConsent::ShowPrivacyOptionsForm() {
    co_await NextFrame();
    // A player who has answered before passes this check, is asked again, and the new answer
    // replaces the old.
    if (!IsPrivacyOptionsRequired()) co_return ConsentError{3, "No privacy options are required."};
    co_return co_await ShowForm();
}

Consent::Step DesktopConsent::ShowForm() {
    if (auto error = Trouble()) co_return error;
    // The form goes over the game, so it waits for any other overlay to close. The journal's
    // "form" line comes after the wait, and so marks when it really opens.
    co_await Until([] { return !Input().HasOverlay(); });
    Service<Journal>().Record(Name, "form");
    const bool isAccepted = co_await ShowOverGame("consent_form").Get<ConsentForm>().Ask();
    Service<Journal>().Record(Name, "answer", {{"accepted", isAccepted}});
    Service<Preferences>().SetString(AnswerKey, isAccepted ? Accepted : Declined);
    _status = ConsentStatus::Obtained;
    co_return std::nullopt;
}

// Ads can't be requested until `UpdateInfo` runs again. If the settings call for consent, it then
// finds no answer and the status is `Required`.
void DesktopConsent::Reset() {
    Service<Journal>().Record(Name, "reset");
    Service<Preferences>().Remove(AnswerKey);
    _status = ConsentStatus::Unknown;
}

bool DesktopConsent::CanRequestAds() const {
    return _status == ConsentStatus::NotRequired || _status == ConsentStatus::Obtained;
}

// True even before the first answer, when ads are still ruled out.
bool DesktopConsent::IsPrivacyOptionsRequired() const {
    return _status == ConsentStatus::Required || _status == ConsentStatus::Obtained;
}

}  // namespace Platform::Desktop
