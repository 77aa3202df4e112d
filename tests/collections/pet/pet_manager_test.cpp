/*
 * Drives PetManager through its feed ratio, stock, purchases and equipment, using a small
 * catalogue in place of the game's own. Each test calls Start with a saved record, acts on the
 * manager, then reads its state or the text it would save. Time enters in two ways: as the age of
 * the stamp in a record, and as seconds run in the world. Coins live in UserData, so the tests
 * that spend set them first.
 */
#include "collections/pet/pet_manager.h"

#include <nlohmann/json.hpp>

#include "framework/save/save_manager.h"
#include "framework/util/time/date_text.h"
#include "framework/util/time/time_utils.h"
#include "shell/player/user_data.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

using testing::ElementsAre;

/// A hat and a cap for one slot, a food worth 20 that costs 30 coins, and glasses that a new game owns.
constexpr auto Catalogue = R"({"name": "Pet", "PetManager": {
    "_config": {"SecondPerFeedRatio": 60, "NormalStatusMinFeedRatio": 50, "HungryStatusMinFeedRatio": 10},
    "_itemConfigs": [
        {"ID": 1, "Icon": "kit/circle", "Price": 30, "Effective": 20},
        {"Kind": "Equipment_Purchasable", "ID": 2, "Icon": "kit/circle", "EquipmentSprite": "kit/circle", "Price": 100},
        {"Kind": "Equipment_Unlockable", "ID": 3, "Icon": "kit/circle", "EquipmentSprite": "kit/circle"},
        null,
        {"Kind": "Equipment", "ID": 4, "Icon": "kit/circle", "EquipmentSprite": "kit/circle",
         "PetItemSlotType": "Glasses"}],
    "_defaultUnlockConfigs": [{"Kind": "Equipment", "ID": 4, "Icon": "kit/circle", "EquipmentSprite": "kit/circle",
                               "PetItemSlotType": "Glasses"}]}})";

class PetManagerTest : public Testing::WorldTest {
protected:
    PetManager& Pet() { return PetManager::I(); }

    /// Starts a run on a saved record ("" for a new game).
    void Start(const std::string& saved) {
        // The order matters: Spawn creates the manager before Pet() is used, Load comes before
        // SetData so that the given record has the last word, and Init then works on that record.
        Spawn(Catalogue);
        SaveManager::I().RegisterSaveData(UserData::I());
        SaveManager::I().RegisterSaveData(Pet());
        SaveManager::I().Load();
        Pet().SetData(saved);
        Pet().Init();
    }

    /// A record of that feed ratio, stamped that many seconds ago.
    static std::string Fed(int ratio, double secondsAgo) {
        // A negative age puts the stamp in the future, which is how a clock set back is staged.
        const DateTime stamp = TimeUtils::GetCurrentTime() - TimeSpan::FromSeconds(secondsAgo);
        return Json({{"FeedRatio", ratio}, {"LastTimeFeedRatioChanged", DateText::Write(stamp)}}).dump();
    }

    // The lookup is dereferenced unchecked, so the id must be in the catalogue.
    const PetItemDataConfig& Item(int id) { return *Pet().GetBaseItemDataConfig(id); }

    std::string Saved() {
        // GetData gives a view with a type and a value. Turning it into text here yields a string
        // that outlives the manager, so it can be carried into a new world.
        const RecordView record = Pet().GetData();
        return WriteStored(*record.type, record.value);
    }
};

// The start value of 50 equals NormalStatusMinFeedRatio and still counts as Normal, so that limit
// is inclusive. The null entry in the item list is passed over, which leaves three pieces of
// equipment.
TEST_F(PetManagerTest, ANewGameOwnsItsDefaultsAndSavesInTheFileForm) {
    Start("");
    EXPECT_EQ(Pet().FeedRatio(), 50);
    EXPECT_EQ(Pet().PetStatusType(), EPetStatusType::Normal);
    EXPECT_EQ(Pet().ItemConfigDic().at(EPetItemType::Consumable).size(), 1);
    EXPECT_EQ(Pet().ItemConfigDic().at(EPetItemType::Equipment).size(), 3);
    EXPECT_EQ(Pet().PurchasableItemConfigs().size(), 1);
    EXPECT_TRUE(Pet().UnlockableItemConfigs().empty());  // it names no level

    Pet().AddConsumableItemData(1, 2);
    // Both sides are parsed first, so spacing does not matter. The stamp is still empty, as
    // nothing has changed the ratio yet.
    EXPECT_EQ(Json::parse(Saved()), Json::parse(R"({"FeedRatio": 50,
        "LastTimeFeedRatioChanged": "", "ItemDatas": [{"ID": 4}], "ItemConsumableDatas": [{"ID": 1, "Amount": 2}],
        "EquippedItemDataIDs": []})"));
}

TEST_F(PetManagerTest, TheTimeAwayMakesItHungryByWholeIntervals) {
    struct Case {
        int ratio;
        double secondsAway;
        int expected;
        EPetStatusType status;
    };
    // One point goes for each full 60 seconds: 125 s takes 2, so 50 becomes 48, while 59 s takes
    // none. A day would take 1440 and stops at 0. A stamp 1200 s ahead adds 20, and 90 + 20 is
    // held at 100.
    const Case cases[] = {
        {50, 59, 50, EPetStatusType::Normal},       {50, 125, 48, EPetStatusType::Hungry},
        {50, 86400, 0, EPetStatusType::VeryHungry}, {0, 120, 0, EPetStatusType::VeryHungry},
        {90, -1200, 100, EPetStatusType::Normal},  // a clock set back
    };
    for (const Case& c : cases) {
        // Start spawns a manager of its own, so each case begins in an empty world.
        NewWorld();
        const std::string saved = Fed(c.ratio, c.secondsAway);
        Start(saved);
        EXPECT_EQ(Pet().FeedRatio(), c.expected) << c.secondsAway;
        EXPECT_EQ(Pet().PetStatusType(), c.status) << c.secondsAway;
        const bool restamped = Json::parse(Saved())["LastTimeFeedRatioChanged"] !=
                               Json::parse(saved)["LastTimeFeedRatioChanged"];
        // The stamp moves only once a whole interval has passed. If it moved at 59 s, those
        // seconds would be lost, and a player who returned often would never see the pet grow
        // hungry. The row that starts at 0 is restamped too, though its ratio cannot fall.
        EXPECT_EQ(restamped, c.secondsAway >= 60 || c.secondsAway < -60) << c.secondsAway;
    }
}

TEST_F(PetManagerTest, AStoredCountOutOfRangeIsMadeUsableAndLeavesRoomToAddTo) {
    Start(R"({"FeedRatio": 2147483647, "ItemConsumableDatas": [{"ID": 1, "Amount": 2147483647},
              {"ID": 2, "Amount": -5}]})");
    EXPECT_EQ(Pet().FeedRatio(), 100);
    Pet().AddConsumableItemData(1, 1);  // as a prize of the wheel
    const Json saved = Json::parse(Saved())["ItemConsumableDatas"];
    // Loading brings the amount down from the largest int to 1,000,000,000, and the prize then
    // adds 1. Without that lower ceiling the addition would overflow. The negative amount becomes
    // 0.
    EXPECT_EQ(saved[0]["Amount"], 1'000'000'001);
    EXPECT_EQ(saved[1]["Amount"], 0);
}

TEST_F(PetManagerTest, GetsHungryInRealTimeAndSaysSoOnlyOnAChangeOfStatus) {
    Start(Fed(51, 0));
    std::vector<EPetStatusType> statuses;
    std::vector<int> ratios;
    PetManager::OnPetStatusChanged.Add(Pet(), [&](EPetStatusType status) { statuses.push_back(status); });
    PetManager::OnFeedRatioChanged.Add(Pet(), [&](int ratio) { ratios.push_back(ratio); });
    // Three intervals and one second to spare. The ratio goes 51, 50, 49, 48; 50 is still Normal,
    // 49 crosses into Hungry and is told, and 48 changes no status.
    RunSeconds(60 * 3 + 1);
    EXPECT_THAT(ratios, ElementsAre(50, 49, 48));
    EXPECT_THAT(statuses, ElementsAre(EPetStatusType::Hungry));
}

TEST_F(PetManagerTest, EatsFromTheStockThenForCoinsAndNotWhenFull) {
    Start(Fed(75, 0));
    UserData::I().SetCoin(40);
    Pet().AddConsumableItemData(1, 1);
    int eaten = 0;
    // The first meal takes 75 to 95 from the stock. The second costs 30 of the 40 coins and would
    // reach 115, but is held at 100. The third is refused, so neither coins nor callback are
    // touched.
    for (int i = 0; i < 3; ++i) Pet().ConsumeItem(Item(1), [&] { ++eaten; });
    EXPECT_EQ(eaten, 2);  // the stock, then 30 coins; the third finds it full
    EXPECT_EQ(Pet().FeedRatio(), 100);
    EXPECT_EQ(UserData::I().Coin(), 10);
    EXPECT_EQ(Pet().GetConsumableItemData(1)->Amount, 0);

    // The pet has room again, but the stock is 0 and the 10 coins left do not cover the price of
    // 30.
    Pet().SetFeedRatio(10);
    Pet().ConsumeItem(Item(1), [&] { ++eaten; });
    EXPECT_EQ(eaten, 2);  // too few coins
    EXPECT_EQ(Pet().FeedRatio(), 10);
}

TEST_F(PetManagerTest, WearsOneItemASlotAndBuysOrIsGivenOnlyWhatItLacks) {
    Start("");
    UserData::I().SetCoin(150);
    Pet().PurchaseItem(Item(2));
    Pet().PurchaseItem(Item(2));
    EXPECT_EQ(UserData::I().Coin(), 50);
    Pet().UnlockItem(3);
    Pet().UnlockItem(2);  // bought, not given
    // An id that the catalogue lacks is ignored.
    Pet().UnlockItem(99);

    std::vector<std::string> told;
    PetManager::OnItemEquipped.Add(Pet(),
                                   [&](auto& item) { told.push_back("on " + std::to_string(item.ID)); });
    PetManager::OnItemUnEquipped.Add(Pet(),
                                     [&](auto& item) { told.push_back("off " + std::to_string(item.ID)); });
    Pet().EquipItem(Item(2));
    Pet().EquipItem(Item(4));
    Pet().EquipItem(Item(3));  // the same slot as 2
    Pet().EquipItem(Item(3));
    Pet().EquipItem(Item(1));  // food
    // The old item is reported off before the new one is reported on. Item 4 stays because it sits
    // in another slot; putting on 3 again and equipping food tell nothing.
    EXPECT_THAT(told, ElementsAre("on 2", "on 4", "off 2", "on 3"));
    EXPECT_EQ(Pet().GetEquippedItemData(EPetItemSlotType::Hat)->ID, 3);
    EXPECT_EQ(Pet().EquippedItemConfigs().size(), 2);

    // What is worn and what is owned must both survive a save, so the text is loaded into a fresh
    // manager.
    const std::string saved = Saved();
    NewWorld();
    Start(saved);
    EXPECT_EQ(Pet().EquippedItemConfigs().size(), 2);
    EXPECT_TRUE(Pet().HasItem(3));
}

}  // namespace
}  // namespace Qelta::Game
