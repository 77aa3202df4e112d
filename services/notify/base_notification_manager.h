#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/save/saveable.h"
#include "services/notify/notification_service.h"

namespace Qelta::Game {

struct NormalDataNotification {
    std::string WeekendTitle;
    std::string WeekendBody;
    std::string HalloweenTitle;
    std::string HalloweenBody;
    std::vector<std::string> NormalDaysTitle;
    std::vector<std::string> NormalDaysBody;
};

struct SupportData {
    int Time = 0;  ///< hour of the day
    std::string Title;
    std::string Body;
    bool IsCondition = false;  ///< it is sent today as well
};

struct SupportDataNotification {
    std::vector<SupportData> Data;
};

BOOST_DEFINE_ENUM_CLASS(NotificationStatus, Unknown, REQUESTED)

struct NotificationRecord {
    static void Describe(Type<NotificationRecord>& type);

    NotificationStatus ConsentStatus = NotificationStatus::Unknown;
};

/// Keeps reminders scheduled for as long as the player is away. The manager that derives from it brings the
/// texts, and passes on its component's start and pause.
class BaseNotificationManager : public Saveable<NotificationRecord> {
public:
    using SaveData = NotificationRecord;

    /// Days ahead, and hours of the day.
    static constexpr std::array NORMAL_NOTIFICATION_DAYS = {1, 2, 4, 6, 8, 10, 12, 15, 18, 22, 26, 30};
    static constexpr std::array NORMAL_NOTIFICATION_TIMES = {9, 11, 22};

    bool IsInitialized() const { return _isInitialized; }
    std::string SaveKey() const override { return "NotificationManager"; }

    const std::string& GetHalloweenNotificationTitle() { return NormalData().HalloweenTitle; }
    const std::string& GetHalloweenNotificationBody() { return NormalData().HalloweenBody; }

    void ScheduleNormalNotification();
    /// Every wording once, a minute apart: what a development build schedules instead.
    void ScheduleTestNotification();
    /// At fixed hours, for what is left of today and for the next 30 days.
    void ScheduleSupportNotification();

protected:
    virtual const NormalDataNotification& NormalData() = 0;
    virtual const SupportDataNotification& GetSupportData() = 0;

    /// Starts the service, clears what an earlier run has left, and asks for the permission.
    Task<> Initialize();
    void SetPlayerAway(bool isAway);

private:
    void Schedule(const std::string& title, const std::string& body, DateTime fireTime);
    void CancelAll();

    std::unique_ptr<INotificationService> _notificationService =
        std::make_unique<AndroidNotificationService>();
    bool _isInitialized = false;
};

}  // namespace Qelta::Game
