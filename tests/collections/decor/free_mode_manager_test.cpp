/*
 * Checks how FreeModeManager stands between the catalogue, the saved rooms and the snapshot files.
 * The fixture loads the user data, spawns a small catalogue and selects room 3, which the
 * manager's calls then use without naming it. The tests cover entries that the catalogue doesn't
 * know, the wait between ads, and snapshots that are damaged, too large or cut off by a failed
 * write.
 */
#include "collections/decor/free_mode_manager.h"

#include <nlohmann/json.hpp>

#include "engine/draw/sprite.h"
#include "framework/save/save_manager.h"
#include "framework/util/time/time_utils.h"
#include "platform/files.h"
#include "shell/player/user_data.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

using testing::ElementsAre;
using testing::Field;

class FreeModeManagerTest : public Testing::WorldTest {
protected:
    FreeModeManagerTest() {
        SaveManager::I().RegisterSaveData(UserData::I());
        SaveManager::I().Load();
        // Item 1 is a piece of furniture and item 1 of the decorations is another; nothing has id 9.
        Spawn(R"({"ConfigManager": {"_cityConfigData": {}, "_freeModeConfig": {
            "rooms": [{"id": 3, "requireLevel": 1, "room": "kit/panel"}],
            "items": [{"name": "Sofa", "id": 1, "tab": "Furniture", "item": "kit/panel", "price": 20},
                      {"name": "Lamp", "id": 1, "tab": "Deco", "item": "kit/panel", "price": 10}],
            "coinOffers": [{"type": "Ads", "reward": 30}]}}})");
        Manager().SetCurrentRoom(3);
    }

    static FreeModeManager& Manager() { return FreeModeManager::I(); }
    // Goes through the export, so it shows what would be saved and not the objects in memory.
    static Json SavedRooms() { return Json::parse(UserData::I().ExportData())["Freemode"]["rooms"]; }

    // One colour throughout, so a single pixel tells which snapshot was read back.
    static Picture Plain(Pixel colour) { return Picture(PixelSize(4, 2), colour); }
};

TEST_F(FreeModeManagerTest, ARoomNeverOpenedIsEmptyAndBeginsItsRecord) {
    // Reading has a side effect here: it adds an empty record for the room and marks the data as
    // changed.
    const auto [items, storage] = Manager().GetFreeRoomData();
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(storage.empty());
    EXPECT_EQ(SavedRooms(), Json::parse(R"([{"id": 3, "items": [], "storage": []}])"));
    EXPECT_TRUE(UserData::I().DataChanged());
}

TEST_F(FreeModeManagerTest, WhatTheCatalogueNoLongerHasIsHiddenAndKept) {
    // Item 1 of tab 3 isn't in the catalogue: it may come back with a later one.
    UserData::I().SaveFreeRoomData(3, {{.id = 1, .tab = 3, .sortingOrder = 0}, {.id = 1, .tab = 2}},
                                   {{.id = 9, .tab = 1, .amount = 2}, {.id = 1, .tab = 1, .amount = 1}});
    const auto [items, storage] = Manager().GetFreeRoomData();
    // Tab 2 is the one saved item that the catalogue knows. In the storage, id 1 is known and id 9
    // isn't.
    EXPECT_THAT(items, ElementsAre(Field(&FreeRoomItemData::tab, 2)));
    EXPECT_THAT(storage, ElementsAre(Field(&StorageItemData::id, 1)));

    // The caller passes the things it can see, so the manager must add the hidden ones back. The
    // new item of tab 1 comes first, then the hidden one of tab 3. The visible item of tab 2 and
    // storage id 1 aren't in the call and are gone.
    Manager().SaveFreeRoomData({{.id = 1, .tab = 1, .positionX = 2}}, {});
    const FreeRoomData& room = UserData::I().GetFreeRoomData(3);
    EXPECT_THAT(room.items, ElementsAre(Field(&FreeRoomItemData::tab, 1), Field(&FreeRoomItemData::tab, 3)));
    EXPECT_THAT(room.storage, ElementsAre(Field(&StorageItemData::id, 9)));
}

TEST_F(FreeModeManagerTest, TheNextRewardForAnAdFollowsTheLocalClock) {
    // Zero stands for no ad watched yet.
    EXPECT_EQ(Manager().GetNextAdsTime(), 0);
    const auto hoursFromNow = [](int64_t ticks) {
        return static_cast<double>(ticks - TimeUtils::GetCurrentTime(false).Ticks()) / TimeSpan::TicksPerHour;
    };
    EXPECT_DOUBLE_EQ(hoursFromNow(Manager().WatchAds()), 6);
    RunSeconds(60);
    const int64_t second = Manager().WatchAds();
    // The second wait is counted from the second ad, a minute later, and isn't added to the first:
    // 6 hours again and not nearly 12.
    EXPECT_DOUBLE_EQ(hoursFromNow(second), 6);
    EXPECT_EQ(Manager().GetNextAdsTime(), second);
    // 10:01 plus 6 hours is 16:01.
    EXPECT_EQ(DateTime(second).GetParts().hour, 16);  // the clock of these tests says 10:01
}

TEST_F(FreeModeManagerTest, ASnapshotIsReadBackOnlyIfItIsAPicture) {
    Asset<Sprite> sprite;
    EXPECT_FALSE(Manager().LoadTextureFromFile(3, sprite));
    EXPECT_FALSE(sprite);

    Manager().SaveScreenShot(Plain({255, 0, 0, 255}));
    Manager().SaveScreenShot(Plain({0, 0, 255, 255}));
    ASSERT_TRUE(Manager().LoadTextureFromFile(3, sprite));
    // Blue shows that the second snapshot replaced the first, since both go to the room's one
    // path.
    EXPECT_EQ(sprite->Pixels().At(1, 1), Pixel({0, 0, 255, 255}));
    EXPECT_EQ(sprite->Pivot(), Vec2(0.5f));

    Service<Platform::Files>().Write(FreeModeManager::GetPath(3), "not a picture");
    EXPECT_FALSE(Manager().LoadTextureFromFile(3, sprite));
    // The sprite still held the blue picture before this call. A failed load must empty it, or the
    // caller would show an old room.
    EXPECT_FALSE(sprite);

    // A picture far larger than any snapshot is refused before it takes the memory that it asks for.
    Service<Platform::Files>().Write(FreeModeManager::GetPath(3),
                                     Picture({4097, 4096}).ToPng(Picture::Channels::Rgb));
    // The file is a proper PNG this time, so the refusal comes from its size.
    EXPECT_FALSE(Manager().LoadTextureFromFile(3, sprite));
    EXPECT_FALSE(sprite);
}

TEST_F(FreeModeManagerTest, AFailedSnapshotKeepsTheOldOne) {
    Manager().SaveScreenShot(Plain({255, 0, 0, 255}));
    // Each pass makes a later file operation of the save fail, the first, then the second and so
    // on. Disarm returns false once the save has ended without reaching the nth one, and by then
    // each of them has been tried.
    for (int nth = 1;; ++nth) {
        fileFaults.Arm(nth);
        Manager().SaveScreenShot(Plain({0, 255, 0, 255}));
        if (!fileFaults.Disarm()) break;
        Asset<Sprite> sprite;
        ASSERT_TRUE(Manager().LoadTextureFromFile(3, sprite)) << nth;
        // Red is the old snapshot. Green would mean that a save which failed had still replaced
        // it.
        EXPECT_EQ(sprite->Pixels().At(0, 0), Pixel({255, 0, 0, 255})) << nth;
    }
}

}  // namespace
}  // namespace Qelta::Game
