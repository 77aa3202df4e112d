#pragma once

#include "platform/notifications.h"

namespace Platform::Desktop {

/// Shows nothing, and notes every call. A permission is granted when asked for, and kept in the preferences.
class JournalNotifications final : public Notifications {
public:
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
};

}  // namespace Platform::Desktop
