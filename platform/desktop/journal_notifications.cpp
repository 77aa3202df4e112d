/*
 * Notes notification calls in the shared `Journal`. Permissions are the only part with lasting
 * state: a request stores a preference under the permission's own name, and the later check looks
 * for that name.
 */
#include "platform/desktop/journal_notifications.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/world/world.h"
#include "platform/desktop/journal.h"
#include "platform/preferences.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

void Note(std::string_view call, const Json& details = Json::object()) {
    Service<Journal>().Record("notifications", call, details);
}

}  // namespace

bool JournalNotifications::HasPermission(const std::string& permission) const {
    // Only the key's presence counts, not its value, so storing 0 would still mean granted.
    return Service<Preferences>().Has(permission);
}

void JournalNotifications::RequestPermission(const std::string& permission) {
    Note("request-permission", {{"permission", permission}});
    Service<Preferences>().SetInt(permission, 1);
}

void JournalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Note("register-channel",
         {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
}

void JournalNotifications::Schedule(const Notification& notification) {
    Note("schedule", {{"channel", notification.channelId},
                      {"title", notification.title},
                      {"body", notification.body},
                      {"at", fmt::format("{:%FT%T}", fmt::gmtime(notification.localFireTime))}});
}

void JournalNotifications::CancelAllScheduled() {
    Note("cancel-scheduled");
}

void JournalNotifications::CancelAllDisplayed() {
    Note("cancel-displayed");
}

}  // namespace Platform::Desktop
