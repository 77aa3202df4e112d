#pragma once

#include <functional>
#include <string_view>

/// The consent flow that comes before attribution and ads.
namespace Vessa::VessaGoogleUMP::VessaUMP {

// Keys of the preferences.
constexpr auto TCF_TL_CONSENT = "IABTCF_AddtlConsent";  ///< written by the consent platform
constexpr auto RESET_CMP = "v_reset_cmp";
constexpr auto IS_FIRST_OPEN = "v_is_first_open";

/// The ad provider whose consent decides how attribution starts.
constexpr std::string_view IS_CONSENT_VALUE = "2878";

/// The mode that the A/B configuration chooses.
enum class ConfigResult {
    None,                 ///< everything starts, and nobody is asked
    MediationWithoutCmp,  ///< attribution starts at once, the ads after the form
    MediationWithCmp,     ///< both start after the form
};

/// Returns at once. Each callback may be empty, and is called once at most: the first with the
/// consent for attribution, the second if ads may be requested, the third when the form is out of the way.
void ShowConsentForm(std::function<void(bool)> onSetIronSourceConsent,
                     std::function<void()> onInitializeAdmob, std::function<void()> onShowPopupATT);

/// The player must be offered a way to change their answer.
bool RequirePrivacyOptionsForm();
void ShowPrivacyOptionsForm();

/// Reads an Additional Consent string, "2~1.35.41~dv.9.21": a version, the providers that have the player's
/// consent, and those that were only disclosed.
bool HasConsentFor(std::string_view providerId, std::string_view additionalConsent);

}  // namespace Vessa::VessaGoogleUMP::VessaUMP
