/*
 * Drives the notification and rate-app managers through a test world and judges them by the
 * journals of platform calls. Start registers the save data, loads it and waits for the manager,
 * so the notification tests call it before they schedule or read a record. Pending replays the
 * notification journal into the list still due, while Record shows the saved state as JSON. The
 * rate-app test needs no Start and switches the network setting between frames.
 */
#include <nlohmann/json.hpp>

#include "engine/text/localisation.h"
#include "framework/save/save_manager.h"
#include "platform/notifications.h"
#include "services/notify/notification_manager.h"
#include "services/notify/rate_app_manager.h"
#include "tests/support/world_test.h"

namespace {

using namespace Qelta;
using namespace Qelta::Game;
using testing::AnyOf;
using testing::HasSubstr;

class NotifyTest : public Testing::WorldTest {
protected:
    void Start() {
        // Registration precedes Load, so that loading has the manager's data to fill in.
        SaveManager::I().RegisterSaveData(NotificationManager::I());
        SaveManager::I().Load();
        ASSERT_TRUE(RunUntil([] { return NotificationManager::I().IsInitialized(); }));
    }
    /// What the system would still show.
    std::vector<Json> Pending() const {
        std::vector<Json> pending;
        for (const std::string& text : JournalOf("notifications")) {
            const Json line = Json::parse(text);
            if (line["call"] == "schedule") pending.push_back(line);
            // A cancel wipes out what was scheduled before it: schedule, schedule, cancel,
            // schedule leaves one entry.
            if (line["call"] == "cancel-scheduled") pending.clear();
        }
        return pending;
    }
    static std::string Record() { return DefaultToJsonHandler().ToJson(NotificationManager::I().GetData()); }
};

TEST_F(NotifyTest, TwelveRemindersWaitOnlyWhileThePlayerIsAway) {
    Start();
    world->SetPaused(true);
    // From Monday, 2 March.
    const std::pair<const char*, bool> days[] = {{"03-03", false}, {"03-04", false}, {"03-06", false},
                                                 {"03-08", true},  {"03-10", false}, {"03-12", false},
                                                 {"03-14", true},  {"03-17", false}, {"03-20", false},
                                                 {"03-24", false}, {"03-28", true},  {"04-01", false}};
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), std::size(days));
    for (size_t i = 0; i < pending.size(); ++i) {
        const std::string day = std::string("2026-") + days[i].first;
        // The hour may be any of three, so the day is exact and the time is not.
        EXPECT_THAT(pending[i]["at"].get<std::string>(),
                    AnyOf(day + "T09:00:00", day + "T11:00:00", day + "T22:00:00"));
        EXPECT_EQ(pending[i]["title"] == "A snug weekend", days[i].second) << day;
        EXPECT_NE(pending[i]["body"], "");
    }
    world->SetPaused(false);
    EXPECT_TRUE(Pending().empty());

    Texts().SetLanguage(Language::German);
    world->SetPaused(true);
    // Index 3 is 8 March, a weekend entry, so its title shows the language in force when the pause
    // scheduled it.
    EXPECT_EQ(Pending().at(3)["title"], "Gemütliches Wochenende");

    NewWorld();
    Start();
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotifyTest, TheOtherSchedules) {
    Start();
    NotificationManager::I().ScheduleTestNotification();
    ASSERT_EQ(Pending().size(), 17);
    EXPECT_EQ(Pending().back()["at"], "2026-03-02T10:17:00");

    NotificationManager::I().ScheduleSupportNotification();
    // The 30 join the 17 instead of replacing them. They run from 3 March to 1 April, because
    // 08:00 on 2 March is already past.
    ASSERT_EQ(Pending().size(), 17 + 30) << "today's hour has passed";
    EXPECT_EQ(Pending().back()["at"], "2026-04-01T08:00:00");
}

TEST_F(NotifyTest, TheRequestForPermissionIsSavedAtOnce) {
    Start();
    NewWorld();
    Start();
    EXPECT_EQ(Record(), R"({"ConsentStatus":1})");
    EXPECT_THAT(JournalOf("notifications"), testing::Contains(HasSubstr("request-permission")).Times(1));
}

TEST_F(NotifyTest, APermissionThatIsThereIsNotAskedFor) {
    // The permission is requested before the manager starts, which leaves its status at 0 instead
    // of 1.
    Service<Platform::Notifications>().RequestPermission("android.permission.POST_NOTIFICATIONS");
    Start();
    EXPECT_EQ(Record(), R"({"ConsentStatus":0})");
}

TEST_F(NotifyTest, AReviewThatFailsAtEitherStepLeadsToTheStorePage) {
    RateAppManager::I().ShowPopup();
    RunFrames(3);
    EXPECT_EQ(JournalOf("review").size(), 2);
    EXPECT_TRUE(JournalOf("links").empty());

    // With 0 frames online the first step fails, leaving one review line; with 1 frame the second
    // step fails, leaving two. Either way one more link is opened.
    for (const int framesOnline : {0, 1}) {
        settings.online = true;
        RateAppManager::I().ShowPopup();
        RunFrames(framesOnline);
        settings.online = false;
        RunFrames(3);
        EXPECT_EQ(JournalOf("links").size(), framesOnline + 1);
    }
    EXPECT_EQ(JournalOf("review").size(), 2 + 1 + 2);
}

}  // namespace
