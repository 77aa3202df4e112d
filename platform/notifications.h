#pragma once

#include <cstdint>
#include <string>

namespace Platform {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string body;
    int64_t localFireTime = 0;  ///< what the device's clock will show, in seconds since 1970 began on it
};

/// The system's local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool HasPermission(const std::string& permission) const = 0;
    /// The system asks the player, in its own time.
    virtual void RequestPermission(const std::string& permission) = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace Platform
