/*
 * Plans a batch of reminders when the player leaves and clears it when they return, so that
 * batches don't pile up. `Initialize` has to finish first, because the service ignores calls until
 * it is ready. The texts come from the derived class through two virtual getters, and each
 * reminder goes out through `Schedule`.
 */
#include "services/notify/base_notification_manager.h"

#include <chrono>

#include "framework/save/save_manager.h"
#include "framework/util/device_info.h"
#include "framework/util/list_extension.h"
#include "framework/util/time/time_utils.h"

namespace Qelta::Game {
namespace {

constexpr int SupportDays = 30;

DateTime LocalNow() {
    return TimeUtils::GetCurrentTime(false);
}

// Counts whole days since 1 January 1970, a Thursday: day 2 is a Saturday, day 3 a Sunday.
bool IsWeekend(DateTime day) {
    using namespace std::chrono;
    const weekday dayOfWeek(floor<days>(sys_seconds(seconds(TimeUtils::ToEpochTime(day)))));
    return dayOfWeek == Saturday || dayOfWeek == Sunday;
}

}  // namespace

void NotificationRecord::Describe(Type<NotificationRecord>& type) {
    type.Field("ConsentStatus", &NotificationRecord::ConsentStatus);
}

Task<> BaseNotificationManager::Initialize() {
    // The wait must come before `CancelAll`, which would do nothing on a service that isn't ready.
    co_await _notificationService->Init();
    CancelAll();
    // Once a request is on record, later starts don't ask again. If the permission was already
    // granted, nothing is asked, the record stays `Unknown`, and the next start checks again.
    if (Data().ConsentStatus == NotificationStatus::Unknown && _notificationService->RequestPermission()) {
        EditData().ConsentStatus = NotificationStatus::REQUESTED;
        SaveManager::I().Save();
    }
    _isInitialized = true;
}

void BaseNotificationManager::SetPlayerAway(bool isAway) {
    // The app may be paused while `Initialize` is still waiting.
    if (!_notificationService->IsReady()) return;
    if (!isAway) {
        CancelAll();
    } else if (DeviceInfo::IsDevelopment()) {
        ScheduleTestNotification();
    } else {
        ScheduleNormalNotification();
    }
}

void BaseNotificationManager::ScheduleNormalNotification() {
    const NormalDataNotification& texts = NormalData();
    const DateTime now = LocalNow();
    for (const int days : NORMAL_NOTIFICATION_DAYS) {
        // For a player who leaves on a Thursday, 1 day ahead is a Friday with a normal wording, 2
        // is a Saturday with the weekend one, and 4 is a Monday. The hour is drawn anew for each
        // day.
        const DateTime day = now + TimeSpan::FromDays(days);
        const DateTime fireTime = ChangeTime(day, RandomItem(NORMAL_NOTIFICATION_TIMES), 0);
        if (IsWeekend(day)) {
            Schedule(texts.WeekendTitle, texts.WeekendBody, fireTime);
        } else {
            // Title and body are drawn separately, so each title must make sense with each body.
            const std::string& title = RandomItem(texts.NormalDaysTitle);
            Schedule(title, RandomItem(texts.NormalDaysBody), fireTime);
        }
    }
}

void BaseNotificationManager::ScheduleTestNotification() {
    const NormalDataNotification& texts = NormalData();
    // The lambda keeps its own time and moves it on with each call, so the first reminder comes
    // one minute from now. With four titles and four bodies, that makes 1 + 16 reminders, the last
    // after 17 minutes.
    auto nextMinute = [time = LocalNow()]() mutable {
        return time = time + TimeSpan{TimeSpan::TicksPerMinute};
    };
    Schedule(texts.WeekendTitle, texts.WeekendBody, nextMinute());
    for (const std::string& title : texts.NormalDaysTitle) {
        for (const std::string& body : texts.NormalDaysBody) Schedule(title, body, nextMinute());
    }
}

void BaseNotificationManager::ScheduleSupportNotification() {
    const DateTime now = LocalNow();
    for (int days = 0; days <= SupportDays; ++days) {
        for (const SupportData& data : GetSupportData().Data) {
            // Today takes only entries marked for it whose hour is still ahead. For hour 8, 7:59
            // passes, but 8:00 doesn't, since 8 > 8 is false. From tomorrow on, neither test
            // applies.
            if (days == 0 && !(data.IsCondition && data.Time > now.GetParts().hour)) continue;
            Schedule(data.Title, data.Body, ChangeTime(now + TimeSpan::FromDays(days), data.Time, 0));
        }
    }
}

void BaseNotificationManager::Schedule(const std::string& title, const std::string& body, DateTime fireTime) {
    _notificationService->ScheduleNotification({title, body, fireTime});
}

void BaseNotificationManager::CancelAll() {
    _notificationService->CancelAllScheduleNotification();
    _notificationService->CancelAllDisplayNotification();
}

}  // namespace Qelta::Game
