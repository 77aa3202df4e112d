#pragma once

#include <optional>

#include "framework/singleton/singleton_mono.h"
#include "services/notify/base_notification_manager.h"

namespace Qelta::Game {

/// The game's reminders, in the player's language. Its record must be loaded by the frame after its start.
class NotificationManager final : public SingletonMono<NotificationManager>, public BaseNotificationManager {
private:
    void OnStart() override;
    void OnAppPause(bool isPaused) override { SetPlayerAway(isPaused); }

    const NormalDataNotification& NormalData() override;
    const SupportDataNotification& GetSupportData() override;

    // Built on first use, and again after a change of language.
    std::optional<NormalDataNotification> _normalData;
    std::optional<SupportDataNotification> _supportData;
};

}  // namespace Qelta::Game
