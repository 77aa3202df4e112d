#pragma once

#include <string>

#include "framework/prelude.h"
#include "framework/util/time/date_time.h"

namespace Qelta::Game {

struct NotificationData {
    std::string Title;
    std::string Body;
    DateTime FireTime;  ///< local
};

/// Until it is ready, a service schedules and cancels nothing.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual Task<> Init() = 0;
    virtual bool IsReady() const = 0;
    /// Asks for the permission unless it has been granted, and says whether it asked.
    virtual bool RequestPermission() = 0;
    virtual void ScheduleNotification(const NotificationData& data) = 0;
    virtual void CancelAllScheduleNotification() = 0;
    virtual void CancelAllDisplayNotification() = 0;
};

class AndroidNotificationService final : public INotificationService {
public:
    Task<> Init() override;
    bool IsReady() const override { return isReady; }
    bool RequestPermission() override;
    void ScheduleNotification(const NotificationData& data) override;
    void CancelAllScheduleNotification() override;
    void CancelAllDisplayNotification() override;

private:
    bool isReady = false;
};

}  // namespace Qelta::Game
