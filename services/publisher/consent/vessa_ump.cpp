/*
 * Runs the consent flow and tells its caller when attribution, ads and the tracking popup may go
 * ahead. ShowConsentForm stores the callbacks and starts a coroutine, which waits for the
 * configuration on a first open, reads the consent mode, and then either starts everything at once
 * or updates the consent information and shows the form. Errors are logged and don't stop the
 * flow: the popup callback is still reached. The mode is read once and holds for the whole run.
 */
#include "services/publisher/consent/vessa_ump.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/engine.h"
#include "platform/ads/admob_client.h"
#include "platform/consent.h"
#include "platform/preferences.h"
#include "services/publisher/config/config_models.h"
#include "services/publisher/core/v_game_obj.h"

namespace Vessa::VessaGoogleUMP::VessaUMP {

using namespace Engine;
using Platform::Consent;
using Platform::Preferences;

namespace {

constexpr double FirstOpenPatience = 5;  // seconds of real time

const char* StatusName() {
    return boost::describe::enum_to_string(Service<Consent>().Status(), "");
}

/// One run of the flow.
class ConsentFlow final : public Tracked {
public:
    std::function<void(bool)> _onSetIronSourceConsent;
    std::function<void()> _onInitializeAdmob;
    std::function<void()> _onShowPopupATT;
    bool _onRemoteConfig = false;  // the A/B configuration has come from the network

    Task<> CoWaitRemoteConfig() {
        auto& preferences = Service<Preferences>();
        // The default of 1 makes a missing key count as a first open.
        const int isFirstOpen = preferences.GetInt(IS_FIRST_OPEN, 1);
        if (isFirstOpen == 1) {
            const double deadline = Time().RealNow() + FirstOpenPatience;
            // A failed fetch raises no event, so the deadline ends the wait: begun at 100, it goes
            // on at 105.
            co_await Until([&] { return _onRemoteConfig || Time().RealNow() >= deadline; });
            // Written after the wait, so if the game is closed during it, the next launch waits
            // again.
            preferences.SetInt(IS_FIRST_OPEN, 0);
        }

        // Read after the wait, to get the new answer if it came in time; otherwise the stored one
        // or the defaults apply.
        const auto config = VessaConfig::Instance<VessaUMPConfig>();
        _configResult = config.v_ump_consent;
        // The preference remembers that the reset was done, so it isn't repeated at every launch
        // while the gateway keeps the flag on.
        if (config.v_reset_cmp && !preferences.Has(RESET_CMP)) {
            Log::Info("VessaUMP > Reset CMP");
            preferences.SetInt(RESET_CMP, 1);
            Service<Consent>().Reset();
        }
        co_await AfterGetRemoteConfig();
    }

private:
    bool Is(ConfigResult mode) const { return _configResult == static_cast<int>(mode); }

    Task<> AfterGetRemoteConfig() {
        Log::Info("VessaUMP > AfterGetRemoteConfig: {}", _configResult);
        // MediationWithCmp gets its consent value in AfterForm instead. A number outside the enum,
        // such as 7, matches neither place: the form is still handled, but the attribution
        // callback isn't called.
        if (Is(ConfigResult::None) || Is(ConfigResult::MediationWithoutCmp))
            Call(_onSetIronSourceConsent, true);
        if (Is(ConfigResult::None)) {
            Call(_onInitializeAdmob);
            Call(_onShowPopupATT);
            co_return;
        }
        Log::Info("VessaUMP > AfterGetRemoteConfig === ConsentStatus: {}", StatusName());
        co_await OnConsentInfoUpdated(co_await Service<Consent>().UpdateInfo(/*isUnderAgeOfConsent=*/false));
    }

    Task<> OnConsentInfoUpdated(std::optional<Platform::ConsentError> error) {
        Log::Info("VessaUMP > OnConsentInfoUpdated === {}", _configResult);
        if (error) {
            Log::Error("VessaUMP > OnConsentInfoUpdated === Error Code: {}, Message: {}", error->code,
                       error->message);
            // Without updated information no form is tried and the ads callback isn't called, but
            // attribution and the popup still get their turn.
            AfterForm();
            co_return;
        }
        Log::Info("VessaUMP > OnConsentInfoUpdated === ConsentStatus: {}", StatusName());

        error = co_await Service<Consent>().LoadAndShowFormIfRequired();
        Log::Info("VessaUMP > LoadAndShowConsentFormIfRequired");
        // Comes before the error check, so a form that failed to load doesn't hold these callbacks
        // back. It also puts attribution ahead of the ads.
        AfterForm();
        if (error) {
            Log::Error("VessaUMP > LoadAndShowConsentFormIfRequired ===  Error Code: {}, Message: {}",
                       error->code, error->message);
        } else if (Service<Consent>().CanRequestAds()) {
            Log::Info("VessaUMP > LoadAndShowConsentFormIfRequired === CanRequestAds");
            Call(_onInitializeAdmob);
        }
    }

    /// Also where there was no form, or no way to show it.
    void AfterForm() const {
        if (Is(ConfigResult::MediationWithCmp)) CallIronSourceSetConsentEvent();
        Call(_onShowPopupATT);
    }

    void CallIronSourceSetConsentEvent() const {
        // Read here and not earlier, because the form may just have changed the stored string.
        const bool hasConsent =
            HasConsentFor(IS_CONSENT_VALUE, Service<Preferences>().GetString(TCF_TL_CONSENT));
        Log::Info("VessaUMP > CallIronSourceSetConsentEvent: {}", hasConsent ? "True" : "False");
        Call(_onSetIronSourceConsent, hasConsent);
    }

    static void Call(const auto& callback, auto... arguments) {
        if (callback) callback(arguments...);
    }

    int _configResult = 0;  // a `ConfigResult`, or whatever else the gateway sends
};

Task<> OfferPrivacyOptions() {
    if (const auto error = co_await Service<Consent>().ShowPrivacyOptionsForm())
        Log::Error("VessaUMP > ShowPrivacyOptionsForm === Error: {}", error->message);
}

}  // namespace

void ShowConsentForm(std::function<void(bool)> onSetIronSourceConsent,
                     std::function<void()> onInitializeAdmob, std::function<void()> onShowPopupATT) {
    Service<Platform::AdMobClient>().RaiseEventsOnMainThread();
    auto& flow = Service<ConsentFlow>();
    flow._onSetIronSourceConsent = std::move(onSetIronSourceConsent);
    flow._onInitializeAdmob = std::move(onInitializeAdmob);
    // All three callbacks have to be in place before Run, as the coroutine calls them from the
    // flow object.
    flow._onShowPopupATT = std::move(onShowPopupATT);
    // The answer may well have come while the game was still starting.
    flow._onRemoteConfig = VessaConfig::UpdateFromNet() == ExecState::Succeed;
    // Covers a fetch that succeeds from now on. The lambda keeps a reference, so the flow has to
    // outlive this call.
    VessaConfig::OnUpdateFromNet.Add(flow, [&flow] { flow._onRemoteConfig = true; });

    Log::Info("Start CoWaitRemoteConfig");
    VGameObj::Instance().Run(flow.CoWaitRemoteConfig());
}

bool RequirePrivacyOptionsForm() {
    return Service<Consent>().IsPrivacyOptionsRequired();
}

void ShowPrivacyOptionsForm() {
    Log::Info("VessaUMP > ShowPrivacyOptionsForm");
    VGameObj::Instance().Run(OfferPrivacyOptions());
}

bool HasConsentFor(std::string_view providerId, std::string_view additionalConsent) {
    // Cuts off the disclosed providers: "2~1.35.41~dv.9.21" becomes "2~1.35.41". Without "~dv."
    // the whole text is kept.
    const std::string_view given = additionalConsent.substr(0, additionalConsent.find("~dv."));
    const size_t versionEnd = given.find('~');
    // An empty string ends here too, so no stored answer counts as no consent.
    if (versionEnd == std::string_view::npos) return false;
    const std::string_view rest = given.substr(versionEnd + 1);
    // The dots at both ends make whole ids match: in ".1.35.41." the id 35 is found, but 3 is not.
    const std::string ids = fmt::format(".{}.", rest.substr(0, rest.find('~')));
    return ids.find(fmt::format(".{}.", providerId)) != std::string::npos;
}

}  // namespace Vessa::VessaGoogleUMP::VessaUMP
