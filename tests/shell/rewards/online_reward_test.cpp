/*
 * Exercises the track of rewards for time spent online: unlocking, restarting, the change of day,
 * the feature lock and claiming. Begin spawns a two-reward configuration and starts
 * GeneralManager, whose resolver then counts time as the tests run the world. Progress is kept in
 * UserData as a number of unlocked rewards, while claims are stored as a list of indices. Relaunch
 * discards the running managers, so Begin has to follow it.
 */
#include "engine/scene/stage.h"
#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "services/config/game_config.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "tests/support/remote_values.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Rewards at 5 and 10 minutes online.
class OnlineRewardTest : public Testing::RewardTest {
protected:
    OnlineRewardTest() { Begin(); }

    void Begin(bool isEnabled = true) {
        Spawn(R"({"ConfigManager": {"_cityConfigData": {}, "_onlineRewardConfigData": [
            {"RewardData": {"CoinAmount": 20}, "Duration": 300},
            {"RewardData": {"HintAmount": 1, "CoinAmount": 5}, "Duration": 600}]}})");
        GeneralManager::I().Init(isEnabled);
    }

    // Saves first so that the progress outlives the relaunch. The clock moves before Begin, so the
    // skipped time passes with the track stopped and does not count as online.
    void Restart(double secondsLater) {
        SaveManager::I().Save();
        Relaunch();
        Time().Skip(secondsLater);
        Begin();
    }

    static OnlineRewardResolver& Resolver() { return GeneralManager::I().GetOnlineRewardResolver(); }
    static int Unlocked() { return UserData::I().CurrentOnlineRewardUnlocking(); }
};

TEST_F(OnlineRewardTest, UnlocksEachRewardAsItsTimeComes) {
    std::vector<int> told;
    Resolver().OnUnlockReward.Add(Named("[GeneralManager]"), [&](int index) { told.push_back(index); });
    // The checks fall on either side of each mark: 299 seconds unlock nothing, 301 unlock the
    // first reward and 601 the second. Listeners receive indices from 0, while the saved number
    // counts from 1.
    RunSeconds(299);
    EXPECT_EQ(Unlocked(), 0);
    RunSeconds(2);
    EXPECT_EQ(Unlocked(), 1);
    EXPECT_TRUE(Resolver().HasRewardUnlocked.Value());
    RunSeconds(300);
    EXPECT_THAT(told, ElementsAre(0, 1));
    // With nothing left to unlock, the result holds no value at all, not zero.
    EXPECT_FALSE(Resolver().SecondsToNextReward());
}

TEST_F(OnlineRewardTest, ARestartTheSameDayGoesOnFromTheLastReward) {
    RunSeconds(7 * 60);
    Restart(60);
    EXPECT_EQ(Unlocked(), 1);
    // Seven minutes are 420 seconds, but the restart resumes from the first reward's mark of 300,
    // so 600 - 300 = 300 remain.
    EXPECT_EQ(Resolver().SecondsToNextReward(), 300);  // the two minutes toward the second are lost
    EXPECT_TRUE(Resolver().HasRewardUnlocked.Value());
    RunSeconds(301);
    EXPECT_EQ(Unlocked(), 2);
}

TEST_F(OnlineRewardTest, ANewLocalDayLocksTheTrackAgain) {
    RunSeconds(301);
    Restart(24 * 3600);
    EXPECT_EQ(Unlocked(), 0);
    EXPECT_FALSE(Resolver().HasRewardUnlocked.Value());
}

TEST_F(OnlineRewardTest, ASavedCountBeyondTheTrackUnlocksNothingMore) {
    // Five is more than the two rewards configured. The number is kept as saved, but the waiting
    // list is limited to the indices that exist.
    UserData::I().SetCurrentOnlineRewardUnlocking(5);
    Restart(1);
    RunSeconds(1);
    EXPECT_EQ(Unlocked(), 5);
    EXPECT_THAT(OnlineRewardResolver::WaitingRewards(), ElementsAre(0, 1));
    EXPECT_FALSE(Resolver().SecondsToNextReward());
}

TEST_F(OnlineRewardTest, ALockLiftedAfterTheStartLetsTheTrackRunAsFromTheStart) {
    Relaunch();
    Begin(false);
    // The track is locked for these 301 seconds, yet they pass the first mark and must unlock its
    // reward as soon as the lock is lifted.
    RunSeconds(301);
    EXPECT_EQ(Unlocked(), 0);
    Testing::FetchRemoteValues(settings, {{GameConfigKey::ENABLE_LOCK_FEATURE, "false"}});
    RunFrames(2);
    EXPECT_TRUE(Resolver().IsEnable());
    EXPECT_EQ(Unlocked(), 1);  // the time online before counts
    EXPECT_TRUE(Resolver().HasRewardUnlocked.Value());
}

TEST_F(OnlineRewardTest, AClaimPaysAllThatWaitsOnceAndIsSavedWithIt) {
    RunSeconds(601);
    UIManager::I().Open(Define::UIName::ONLINE_REWARD_POPUP);
    RunSeconds(0.5);
    Named("Claim").Get<Button>().OnClick.Raise();
    EXPECT_THAT(OnDisk().OnlineRewardClaimed, ElementsAre(0, 1));
    // Both rewards are paid by one claim: 20 + 5 coins on top of the starting 10, and one hint on
    // top of the starting 5.
    EXPECT_EQ(OnDisk().Coin, 10 + 25);
    EXPECT_EQ(OnDisk().Hint, 5 + 1);
    EXPECT_FALSE(Resolver().HasRewardUnlocked.Value());
    EXPECT_TRUE(OnlineRewardResolver::WaitingRewards().empty());
}

TEST_F(OnlineRewardTest, EachRewardsMinutesAreWrittenInThePlayersLanguage) {
    Texts().SetLanguage(Language::Russian);
    UIManager::I().Open(Define::UIName::ONLINE_REWARD_POPUP);
    RunSeconds(0.5);
    std::vector<std::string> shown;
    // Gathers every text in the world, so the check asks only that both durations are among them.
    for (const Text* text : FindAllInWorld<Text>()) shown.emplace_back(text->GetText());
    EXPECT_THAT(shown, IsSupersetOf({"5 мин", "10 мин"}));
}

}  // namespace
}  // namespace Qelta::Game
