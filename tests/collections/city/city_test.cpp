/*
 * Drives the city popup, its chests and the book of cities through a running game, and compares
 * what the player sees with the user data, the save on disk and the analytics events. CityTest
 * brings the game into play in its constructor, and its helpers put pieces straight into the user
 * data. BookTest builds on it with a changed city table and a second launch. Play sends the game
 * text commands such as taps and waits, so many checks depend on the wait just before them. The
 * countdown test at the top needs no game.
 */
#include "collections/city/city.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "collections/city/chest_detail.h"
#include "collections/city/city_collection.h"
#include "collections/city/city_item_detail_popup.h"
#include "collections/city/city_page.h"
#include "collections/city/city_popup.h"
#include "collections/city/claim_special_item_popup.h"
#include "collections/city/special_item.h"
#include "engine/text/localisation.h"
#include "engine/ui/text.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/config_manager.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "tests/support/analytics_events.h"
#include "tests/support/game_test.h"
#include "tests/support/reward_test.h"
#include "tests/support/source_folder.h"

namespace Qelta::Game {
namespace {

using testing::ElementsAre;

constexpr int Tokyo = 1;
constexpr int TokyoCoins = 150;
constexpr int TokyoWait = 10'800;  // seconds

// CountdownText takes ticks and rounds a part of a second up: one tick reads 00:01, and 10,800
// seconds less one tick still read 3:00:00. Below 3600 seconds there are just minutes and seconds.
// From there on the hours stand in front, without a leading zero.
TEST(CityCountdownTest, ShowsItsHoursFromAnHourOn) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00"},
        {1, "00:01"},  // a part of a second is still to wait
        {59 * TimeSpan::TicksPerSecond, "00:59"},
        {3599 * TimeSpan::TicksPerSecond, "59:59"},
        {3600 * TimeSpan::TicksPerSecond, "1:00:00"},
        {3900 * TimeSpan::TicksPerSecond, "1:05:00"},
        {int64_t{TokyoWait} * TimeSpan::TicksPerSecond - 1, "3:00:00"},
        {36'000 * TimeSpan::TicksPerSecond, "10:00:00"},
    };
    for (const auto& [ticks, text] : cases) EXPECT_EQ(City::CountdownText(ticks), text) << ticks;
}

/// The whole game, in its first level; a new player has found nothing yet.
class CityTest : public Testing::GameTest {
protected:
    CityTest() {
        // Options go in before Launch, which starts the game with them. The constructor ends once
        // a level is being played, so a test can begin with its own steps.
        options.settings.ads = Platform::Desktop::AdSupply::NoFill;
        Launch();
        Play("until state Playing");
    }

    // Leaves the pieces found but not placed, and passes by the drop and its popup.
    static void Find(std::initializer_list<int> pieces) {
        for (int piece : pieces) UserData::I().ClaimSpecialItem(piece);
    }

    /// Places all of a city's pieces. Its chest is ready after the city's wait.
    static void Complete(int cityID) {
        // The city must be in the table, as the result of FindCity is used unchecked.
        for (int piece : ConfigManager::I().GetCityConfigData().FindCity(cityID)->RequirePiece) {
            UserData::I().ClaimSpecialItem(piece);
            UserData::I().UpdateCityData(cityID, piece);
        }
    }

    // The reference is also read after the popup has been closed and opened again, so the tests
    // rely on the same view being used for both openings.
    CityPopup& OpenCities() {
        auto* popup = UIManager::I().Open<CityPopup>(Define::UIName::CITY_POPUP, CityPopupParams{});
        Play("wait 0.5");
        return *popup;
    }

    // A thing inside a hidden panel counts as not shown, because its parents must be active too.
    // The path must exist, since a child that isn't found would be dereferenced.
    static bool IsShown(const CityPopup& popup, std::string_view path) {
        return popup.Self().FindChild(path)->IsActiveInHierarchy();
    }

    int Events(std::string_view name) const {
        return static_cast<int>(Testing::AnalyticsEvents(data.Path(), name).size());
    }
};

TEST_F(CityTest, APieceIsClaimedOnceAndHoldsTheCountdownUntilItsPopupIsClosed) {
    SpecialItem* found = nullptr;
    // The tower may be inactive when the level starts, so inactive objects are searched as well.
    for (SpecialItem* item : FindAllInWorld<SpecialItem>(Inactive::Include))
        found = item->SpecialItemId() == 10 ? item : found;
    ASSERT_NE(found, nullptr);
    SpecialItem& tower = *found;
    // The event is raised by hand in place of a drag into the box. Of the three drops just the
    // first may claim: the second repeats it and the third is refused, which leaves one collected
    // piece and one popup.
    tower.onSpecialItemDropIntoBox.Raise(10);
    tower.onSpecialItemDropIntoBox.Raise(10);  // taken out and put back
    tower.onSpecialItemDropIntoBox.Raise(11);  // of a city that isn't offered
    EXPECT_THAT(UserData::I().CollectedSpecialItem(), ElementsAre(10));
    EXPECT_TRUE(UserData::I().HaveCheckPointEvent("Unlock_icon_1"));
    EXPECT_EQ(UIManager::I().GetOpenedViewsWithIdentifier(Define::UIName::CLAIM_SPECIAL_ITEM).size(), 1u);

    const auto& popup = *FindInWorld<ClaimSpecialItemPopup>();
    // Taken while the popup is open, as the value that must still stand after more than a minute
    // of waiting.
    const auto countdown = Play("status").at("countdown").get<float>();
    Play("wait 1.9");
    // The button stays away for at least the first 1.9 seconds, so the popup can't be closed by it
    // at once.
    EXPECT_FALSE(popup.Self().FindChild("Frame/Panel/Ok")->IsActive());
    Play("wait 60");
    EXPECT_EQ(Play("status").at("countdown").get<float>(), countdown);

    Play("tap ClaimSpecialItemPopup._btnClose");
    EXPECT_TRUE(UIManager::I().GetOpenedViewsWithIdentifier(Define::UIName::CLAIM_SPECIAL_ITEM).empty());
    Play("wait 2");
    // The clock must run again after the close; otherwise the equality above could come from a
    // countdown that never moves.
    EXPECT_LT(Play("status").at("countdown").get<float>(), countdown);
    tower.onSpecialItemDropIntoBox.Raise(10);  // as in a replay of the level
    EXPECT_TRUE(UIManager::I().GetOpenedViewsWithIdentifier(Define::UIName::CLAIM_SPECIAL_ITEM).empty());
}

TEST_F(CityTest, APiecesDetailOffersItsLevelOnlyWhenTheLevelIsOpen) {
    UserData& user = UserData::I();
    // Together with the next line this gives each case its own kind of level: 1 is being played, 2
    // has a record but no way in, 3 is completed and 4 has no record.
    user.IncreaseCountPlayFail(LevelData{.ID = 2});  // a record that leaves level 2 locked
    user.CompleteLevelData(3, LevelData::MaxStar);
    Find({10});
    const struct {
        int piece;
        const char* button;  // none when the level can't be played from here
        const char* says;
    } cases[] = {
        {10, "Play", "Tokyo Tower"},           // found, in the level being played
        {20, nullptr, "Find it in level 2."},  // locked, though it has a record
        {30, "Replay", "Find it in level 3."},
        {40, nullptr, "Find it in level 4."},  // never reached
    };
    for (const auto& item : cases) {
        CityItemDetailPopup::CityItemDetailPopupParam detail;
        const auto& pieces = ConfigManager::I().GetCityConfigData().SpecialItems();
        // The piece must be in the table, as the result of the search is dereferenced without a
        // check for the end.
        detail.item = *std::ranges::find(pieces, item.piece, &CityConfigData::SpecialItemConfig::ID);
        // Has to agree with the one piece that was claimed above.
        detail.isUnlock = item.piece == 10;
        auto* popup =
            UIManager::I().Open<CityItemDetailPopup>(Define::UIName::CITY_ITEM_DETAIL_POPUP, detail);
        ASSERT_TRUE(popup);
        Play("wait 0.5");
        Play(fmt::format("expect texts texts.*.text has \"{}\"", item.says));
        // One button object carries both words, Play and Replay. Whether it shows and what it says
        // are therefore checked apart.
        const bool offered = popup->Self().FindChild("Frame/Panel/Replay")->IsActiveInHierarchy();
        EXPECT_EQ(offered, item.button != nullptr) << item.piece;
        if (item.button) Play(fmt::format("expect texts texts.*.text has \"{}\"", item.button));
        UIManager::I().Close(Define::UIName::CITY_ITEM_DETAIL_POPUP);
        Play("wait 0.5");
    }
}

TEST_F(CityTest, TheFirstCityWithAPieceToPlaceComesFirstAndAPieceIsPlacedOnce) {
    // The constructor has already launched the game once, so the new setting needs another Launch
    // to count.
    options.settings.remoteConfig = {{"EnableLimitCityMode", "false"}};
    Launch();  // a returning player, who comes home
    Play("level 1");
    Play("until state Playing");
    Play("wait 1");
    Find({21});  // of Cairo, the third city, from the second level
    CityPopup& popup = OpenCities();
    // Indexes start at 0, so the third city is 2. The popup skips the two cities before it, which
    // have nothing to place.
    EXPECT_EQ(popup.CurrentIndex(), 2);
    EXPECT_THAT(popup.NewCities(), ElementsAre(2));
    EXPECT_TRUE(IsShown(popup, "Frame/Panel/Jump"));
    EXPECT_TRUE(IsShown(popup, "Frame/Panel/Previous"));
    EXPECT_TRUE(IsShown(popup, "Frame/Panel/Next"));
    EXPECT_EQ(Events("city_open"), 1);

    // The index counts from 0, so this is the button of Slot2, the one checked next.
    Play("tap ItemOnBase[1]._btnUnlock");
    EXPECT_FALSE(IsShown(popup, "Frame/Panel/Pages/page_3/Slots/Slot2/Place"));  // so no second tap places it
    EXPECT_THAT(UserData::I().GetCityData(3).CollectedItem, ElementsAre(21));
    EXPECT_TRUE(popup.NewCities().empty());
    EXPECT_FALSE(IsShown(popup, "Frame/Panel/Jump"));

    // Next and previous wait for the slide.
    Play("tap CityPopup._btnPrevious");
    Play("tap CityPopup._btnPrevious");
    // Two taps have moved it from 2 to 1 and not to 0, because the second came during the slide.
    // After 0.6 seconds the third tap counts.
    EXPECT_EQ(popup.CurrentIndex(), 1);
    Play("wait 0.6");
    Play("tap CityPopup._btnPrevious");
    EXPECT_EQ(popup.CurrentIndex(), 0);

    Play("tap CityPopup._btnBack");
    Find({10});
    OpenCities();
    // Piece 21 is placed by now and piece 10 belongs to the first city, so the popup opens there.
    EXPECT_EQ(popup.CurrentIndex(), 0);
    EXPECT_TRUE(IsShown(popup, "Frame/Panel/Jump"));
}

TEST_F(CityTest, AChestPaysOnceThoughThePopupIsClosedAndOpenedAgainOrTheGameQuitsDuringTheFlight) {
    Complete(Tokyo);
    const int coins = UserData::I().Coin();
    OpenCities();
    Play("tap City._btnChest");
    // The chest isn't ready yet. The tap opens its details with the waiting text and pays nothing.
    EXPECT_EQ(UserData::I().Coin(), coins);
    ASSERT_NE(FindInWorld<ChestDetail>(), nullptr);
    EXPECT_TRUE(FindInWorld<ChestDetail>()->txtWait->Self().IsActive());
    Play("tap ChestDetail._btnClose");

    // Time in the background counts towards the wait, so the full 10,800 seconds pass without
    // playing them.
    Play("background " + std::to_string(TokyoWait));
    Play("wait 0.2");
    Play("tap City._btnChest");
    // Reads the file straight after the tap, with no wait between. The 150 coins must be saved
    // before their flight is over, or a quit would lose them.
    EXPECT_EQ(Testing::RewardTest::OnDisk().Coin, coins + TokyoCoins);
    EXPECT_EQ(Events("city_reward_claim"), 1);
    Play("wait 1");
    // Closes the popup one second into the flight. The chest must not pay again when the popup
    // comes back.
    Play("tap CityPopup._btnBack");
    OpenCities();
    Play("tap City._btnChest");  // the next chest fills from the opening on
    Play("tap ChestDetail._btnClose");
    Play("wait 4");
    EXPECT_EQ(UserData::I().Coin(), coins + TokyoCoins);
    // The balance on show is kept apart from the real one during a flight, and has to catch up
    // although the flight was cut short.
    EXPECT_EQ(Payout::ShownBalanceOf(Goods::Coin), coins + TokyoCoins);

    Play("background " + std::to_string(TokyoWait));
    Play("wait 0.2");
    Play("tap City._btnChest");
    Play("wait 1.5");
    // Quits 1.5 seconds after the second chest was tapped. The new run must start with both
    // payments, 2 x 150 = 300 coins more than at first, and with no third claim reported.
    Play("relaunch");
    Play("wait 0.1");
    EXPECT_EQ(UserData::I().Coin(), coins + 2 * TokyoCoins);
    EXPECT_EQ(Events("city_reward_claim"), 2);
}

TEST_F(CityTest, EveryTextFitsInEachLanguage) {
    // One city is complete with its chest still waiting, and one more piece is found but not
    // placed, so the pages have different things to say.
    Complete(Tokyo);
    Find({20});
    // Returns the clipped texts themselves and not their number, so that a failure names them.
    const auto clipped = [this] {
        std::vector<std::string> found;
        const Engine::Json answer = Play("texts");
        for (const auto& text : answer.at("texts")) {
            if (text.at("clipped").get<bool>()) found.push_back(text.at("text").get<std::string>());
        }
        return found;
    };
    for (const Language language :
         {Language::English, Language::Spanish, Language::German, Language::Russian}) {
        // Set before the popup opens, so that the popup is opened in this language.
        Texts().SetLanguage(language);
        CityPopup& popup = OpenCities();
        Play("tap City._btnChest");
        EXPECT_THAT(clipped(), testing::IsEmpty()) << NameOf(language);
        Play("tap ChestDetail._btnClose");
        Play("tap CityPopup._btnNext");
        // The tap on the chest has to wait for the slide to the next page.
        Play("wait 0.6");
        Play("tap City._btnChest");
        EXPECT_THAT(clipped(), testing::IsEmpty()) << NameOf(language);
        Play("tap ChestDetail._btnClose");
        // The next language begins with a fresh opening.
        popup.CloseSelf();
    }
}

/// A table in which Tokyo needs only two pieces, so that its page in the book has two empty slots.
class BookTest : public CityTest {
protected:
    BookTest() {
        // The base constructor has launched the game with the usual table. A changed copy goes
        // into the test's content folder, and the Launch below takes it up.
        auto table =
            Engine::Json::parse(std::ifstream(Testing::SourceFolder() + "/content/config/cities.json"));
        // Entry 0 must be Tokyo. The other cities keep their pieces, which the test of hidden
        // slots needs for its bigger city.
        table["_cities"][0]["RequirePiece"] = {10, 20};
        std::filesystem::create_directories(content.Path() + "/config");
        std::ofstream(content.Path() + "/config/cities.json") << table.dump();
        Launch();  // a returning player, who comes home
        Play("level 1");
        Play("until state Playing");
        Find({10});
        Play("scene Collection");
        Play("wait 0.5");
    }

    // The pages are told apart by object name alone. If the name is gone, the throw fails the test
    // with a message instead of a null access.
    static Object& Right() {
        for (CityPage* page : FindAllInWorld<CityPage>()) {
            if (page->Self().Name() == "OldRight") return page->Self();
        }
        throw std::runtime_error("no right page");
    }
};

TEST_F(BookTest, SlotsBeyondACitysPiecesStayHiddenAfterABiggerCity) {
    // Looks the right page up anew on each call, so it doesn't hold on to a page across a turn.
    const auto stamps = [] {
        std::vector<bool> shown;
        for (const char* stamp : {"Stamp1", "Stamp2", "Stamp3", "Stamp4"})
            shown.push_back(Right().FindChild(stamp)->IsActive());
        return shown;
    };
    EXPECT_THAT(stamps(), ElementsAre(true, true, false, false));
    EXPECT_EQ(UserData::I().Cities().size(), 1u);  // the city on the page has a record now

    CityCollection& book = *FindInWorld<CityCollection>();
    Play("tap CityAutoFlip._book._btnNext");
    Play("wait 0.25");
    // At 0.25 seconds the page is still turning and the number is the old one. By 0.45 seconds the
    // turn has ended and the number has changed.
    EXPECT_TRUE(book.IsDragging());
    EXPECT_EQ(book.currentPage(), 0);
    Play("wait 0.2");
    EXPECT_EQ(book.currentPage(), 1);
    EXPECT_THAT(stamps(), ElementsAre(true, true, true, true));

    Play("tap CityAutoFlip._book._btnPrevious");
    Play("wait 0.5");
    EXPECT_EQ(book.currentPage(), 0);
    // The second city showed all four stamps, so the last two must have been hidden again here.
    // The first check alone would also pass if stamps were never touched.
    EXPECT_THAT(stamps(), ElementsAre(true, true, false, false));
}

TEST_F(BookTest, AQuarterOfAPageTurnsItAndLessSpringsBack) {
    CityCollection& book = *FindInWorld<CityCollection>();
    const int middle = static_cast<int>(Screen().Size().y / 2);
    const auto drag = [&](int from, int to) {
        Play(fmt::format("drag {},{} {},{} 0.3", from, middle, to, middle));
        // Lets the page finish turning or springing back before its number is read.
        Play("wait 0.5");
    };
    drag(1000, 920);  // 80 of 480 pixels
    EXPECT_EQ(book.currentPage(), 0);
    // 130 of 480 pixels is about 0.27, just over a quarter, while the 80 before were about 0.17.
    // The drag back, 140 pixels to the right, is about 0.29.
    drag(1000, 870);
    EXPECT_EQ(book.currentPage(), 1);
    drag(200, 340);
    EXPECT_EQ(book.currentPage(), 0);
}

}  // namespace
}  // namespace Qelta::Game
