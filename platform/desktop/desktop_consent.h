#pragma once

#include "engine/engine.h"
#include "platform/consent.h"
#include "platform/desktop/settings.h"

namespace Engine {
class Button;
}

namespace Platform::Desktop {

/// The question on the screen: "templates/desktop/consent_form".
class ConsentForm final : public Engine::Component {
public:
    static void Describe(Engine::Type<ConsentForm>& type);

    /// Waits for a button, and takes the form away. True if the player accepts.
    Engine::Task<bool> Ask();
    const Engine::Object& AcceptButton() const;

private:
    Engine::Ref<Engine::Button> _accept;
    Engine::Ref<Engine::Button> _decline;
    std::optional<bool> _answer;
};

/// Asks if the settings require it, and keeps the answer in the preferences. Either answer allows ads: a
/// refusal only rules out personalised ones.
class DesktopConsent final : public Consent {
public:
    explicit DesktopConsent(const Settings& settings) : _settings(settings) {}

    Step UpdateInfo(bool isUnderAgeOfConsent) override;
    Step LoadAndShowFormIfRequired() override;
    Step ShowPrivacyOptionsForm() override;
    void Reset() override;

    ConsentStatus Status() const override { return _status; }
    bool CanRequestAds() const override;
    bool IsPrivacyOptionsRequired() const override;

private:
    std::optional<ConsentError> Trouble() const;
    Step ShowForm();

    const Settings& _settings;
    ConsentStatus _status = ConsentStatus::Unknown;
};

}  // namespace Platform::Desktop
