/*
 * Brings a level to its end by time or by wrong moves and follows each way on from the revive
 * popup. The fixture sets a short play time and a small budget of wrong moves in the remote config
 * before Begin, so RunOut and SpendChances reach the popup quickly. Tests then tap a button and
 * compare the game state, the coins and items in UserData and the time in TimeManager. Giving up
 * leads on to the lose popup, whose two exits are checked last.
 */
#include "levelplay/popups/revive_popup.h"

#include "engine/text/localisation.h"
#include "levelplay/flow/game_rw_action_manager.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "tests/support/level_flow_test.h"

namespace Qelta::Game {
namespace {

constexpr auto MoreTime = "Popup/RevivePopup_AddTime_MRec";
constexpr auto MoreTimeOrNoTimer = "Popup/RevivePopup_AddTimeOrUseRemoveTimer";
constexpr auto MoreChances = "Popup/RevivePopup_AddChance";
constexpr auto Lost = "Popup/LosePopup_MRec";
constexpr float PlayTime = 4;

class RevivePopupTest : public Testing::LevelFlowTest {
protected:
    RevivePopupTest() {
        options.settings.remoteConfig["LevelPlayTime" + std::to_string(FirstID)] = std::to_string(PlayTime);
        options.settings.remoteConfig["MaxWrongCount"] = "2";
    }

    // The play time is 4 seconds, so a limit of 5 leaves about one second for the popup to appear.
    void RunOut() { Play("until view " + std::string(MoreTime) + " 5"); }

    // MaxWrongCount is 2, so the second wrong move uses up the budget and opens the popup.
    void SpendChances() {
        GameRWActionManager::I().ActionWrong();
        GameRWActionManager::I().ActionWrong();
        Play("until view " + std::string(MoreChances) + " 0.1");
    }

    // The state alone is not enough: the popup must also have gone within 0.3 seconds of the tap.
    void ExpectPlaying(const char* popup) {
        Play("wait 0.3");
        EXPECT_EQ(Status("state"), "Playing");
        EXPECT_FALSE(IsOpen(popup));
    }
};

TEST_F(RevivePopupTest, EachWayToReviveLetsTheLevelGoOn) {
    // One way to revive: what the player owns, which popup that must lead to, the button to tap
    // and what is left afterwards.
    struct Case {
        const char* name;
        int coins, removeTimers;
        const char* popup;
        const char* button;
        float countdownAfter;  // seconds; -1: the wrong moves are forgiven instead
    };
    // Owning a remove-timer item changes which popup opens when time runs out, so the third row
    // waits for another path than the first two.
    const Case cases[] = {
        {"ad", 10, 0, MoreTime, "btnWatchAdButton", 30},
        {"coins", 300, 0, MoreTime, "btnUseCoinButton", 30},
        {"remove-timer item", 10, 1, MoreTimeOrNoTimer, "btnRemoveTimer", 0},
        {"chances for an ad", 10, 0, MoreChances, "btnWatchAdButton", -1},
        {"chances for coins", 301, 0, MoreChances, "btnUseCoinButton", -1},
    };
    Begin();
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        Play("level " + std::to_string(FirstID));
        Play("until state Playing");
        // Set only once the level is playing and before its 4 seconds are over, so that the popup
        // opens with these amounts.
        UserData::I().SetCoin(way.coins);
        UserData::I().SetRemoveTimer(way.removeTimers);
        if (way.countdownAfter < 0) {
            SpendChances();
        } else {
            Play(std::string("until view ") + way.popup + " 5");
        }
        Play("wait 0.5");
        Play(std::string("tap RevivePopup.") + way.button);
        // An ad stays on the screen until it is closed, and only then is the revival checked.
        if (std::string(way.button) == "btnWatchAdButton") Play("close-ad");
        ExpectPlaying(way.popup);

        // A revival costs 300 coins: 300 becomes 0 and 301 becomes 1. The rows with 10 coins keep
        // them, as they pay with an ad or an item.
        EXPECT_EQ(UserData::I().Coin(), way.coins >= 300 ? way.coins - 300 : way.coins);
        EXPECT_EQ(UserData::I().RemoveTimer(), 0);
        if (way.countdownAfter > 0) EXPECT_NEAR(TimeManager::I().GetCurrentTime(), way.countdownAfter, 0.5f);
        if (way.countdownAfter == 0) {
            EXPECT_TRUE(Flow().RemoveTimerUsed);
            // The countdown stands at 0 here, so the level has to go on for two more seconds
            // without being lost again.
            Play("wait 2");
            EXPECT_EQ(Status("state"), "Playing");
        }
        if (way.countdownAfter < 0) {
            // A fresh budget: two more wrong moves are needed, while the countdown has gone on.
            EXPECT_GT(TimeManager::I().GetCurrentTime(), 0);
            GameRWActionManager::I().ActionWrong();
            Play("wait 0.1");
            EXPECT_EQ(Status("state"), "Playing");
        }
    }
}

TEST_F(RevivePopupTest, CoinsAreOfferedFromTheirPriceOnAndAnAdThatIsNotReadyKeepsThePause) {
    options.settings.ads = Platform::Desktop::AdSupply::NoFill;
    Begin();
    UserData::I().SetCoin(299);
    RunOut();
    Play("wait 0.5");
    // 299 coins are one short of the price, so this tap must change nothing. The next one finds no
    // ad and must open the notice on top, with the revive popup and the pause still in place.
    Play("tap RevivePopup.btnUseCoinButton");
    Play("tap RevivePopup.btnWatchAdButton");
    Play("wait 0.5");
    EXPECT_EQ(UserData::I().Coin(), 299);
    EXPECT_EQ(Status("state"), "Pause");
    EXPECT_TRUE(IsOpen("Popup/NoticePopup_MRec"));
    EXPECT_TRUE(IsOpen(MoreTime));
}

TEST_F(RevivePopupTest, TheAddedSecondsAreShownWhole) {
    options.settings.remoteConfig["TimeAdditionPerWatchAds"] = "30.7";
    Begin();
    UserData::I().SetCoin(300);
    RunOut();
    Play("expect texts texts.*.text has +30s");
    Play("wait 0.5");
    Play("tap RevivePopup.btnUseCoinButton");
    Play("wait 0.1");
    // The label cuts 30.7 to +30s, but the full 30.7 seconds are added. The tolerance of 0.2
    // covers the 0.1 seconds that were waited.
    EXPECT_NEAR(TimeManager::I().GetCurrentTime(), 30.7f, 0.2f);
    EXPECT_EQ(UserData::I().Coin(), 0);
}

TEST_F(RevivePopupTest, TheAddedSecondsAreWrittenInThePlayersLanguage) {
    Begin();
    // The language changes after the game has begun but before the popup opens, so the text must
    // be made for the language in force at that moment.
    Engine::Texts().SetLanguage(Engine::Language::Russian);
    RunOut();
    Play("expect texts texts.*.text has \"+30 с\"");
}

TEST_F(RevivePopupTest, GivingUpLosesAndTheLosePopupReplaysOrLeaves) {
    Begin();
    SpendChances();
    Play("wait 0.5");
    Play("tap RevivePopup.btnClose");
    Play("until view " + std::string(Lost) + " 0.5");
    EXPECT_EQ(Status("state"), "Lose");
    EXPECT_EQ(UserData::I().GetLevelData(FirstID)->CountPlayFail, 1);

    Play("wait 0.5");
    Play("tap LosePopup._replayButton");
    Play("until scene levels/first");
    Play("until state Playing");
    EXPECT_FALSE(IsOpen(Lost));

    // The replayed level is lost by time instead of wrong moves, which also shows that the replay
    // got a running countdown.
    RunOut();
    Play("wait 0.5");
    Play("tap RevivePopup.btnClose");
    Play("until view " + std::string(Lost) + " 0.5");
    Play("wait 0.5");
    Play("tap LosePopup._levelSelectionButton");
    Play("until scene LevelSelection");
    EXPECT_EQ(Status("state"), "Idle");
    EXPECT_EQ(Status("ad"), false);
}

}  // namespace
}  // namespace Qelta::Game
