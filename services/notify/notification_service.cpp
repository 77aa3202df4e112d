/*
 * Forwards reminders to the platform's notifications, all on one channel. `Init` registers the
 * channel and sets `isReady` a frame later; until then, scheduling and cancelling are silently
 * dropped, while the permission can be requested at any time.
 */
#include "services/notify/notification_service.h"

#include "framework/util/time/time_utils.h"
#include "platform/notifications.h"

namespace Qelta::Game {
namespace {

constexpr const char* ChannelId = "game_channel0";
constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

Platform::Notifications& System() {
    return Service<Platform::Notifications>();
}

}  // namespace

Task<> AndroidNotificationService::Init() {
    // Since Android 8, a notification needs a registered channel to be shown.
    System().RegisterChannel(
        {.id = ChannelId, .name = "Default Game Channel", .description = "Generic notifications"});
    co_await NextFrame();
    isReady = true;
}

bool AndroidNotificationService::RequestPermission() {
    if (System().HasPermission(Permission)) return false;
    System().RequestPermission(Permission);
    // True means that the player was asked, not that they agreed: the answer isn't awaited.
    return true;
}

void AndroidNotificationService::ScheduleNotification(const NotificationData& data) {
    if (isReady) System().Schedule({ChannelId, data.Title, data.Body, TimeUtils::ToEpochTime(data.FireTime)});
}

void AndroidNotificationService::CancelAllScheduleNotification() {
    if (isReady) System().CancelAllScheduled();
}

void AndroidNotificationService::CancelAllDisplayNotification() {
    if (isReady) System().CancelAllDisplayed();
}

}  // namespace Qelta::Game
