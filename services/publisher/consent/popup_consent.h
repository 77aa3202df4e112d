#pragma once

#include "engine/scene/component.h"
#include "services/publisher/consent/vessa_ump.h"

namespace Vessa {

/// Runs the consent flow by itself, for a scene that starts no ads.
class PopupConsent final : public Engine::Component {
    void OnCreate() override { Self().KeepAcrossScenes(); }
    void OnStart() override {
        VessaGoogleUMP::VessaUMP::ShowConsentForm({}, {}, [] {});
    }
};

/// Has work to do only on iOS.
class UUIDiOS final : public Engine::Component {};

}  // namespace Vessa
