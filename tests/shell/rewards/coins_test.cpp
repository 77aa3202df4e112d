/*
 * Covers buying boosters with coins and the daily cooldown of the coin ad. Purchases go through
 * the convert popup and are checked against the save on disk as well as the running game. The
 * cooldown is driven by writing the saved time directly and letting a spawned group show the
 * result.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/time/date_text.h"
#include "framework/util/time/time_utils.h"
#include "shell/config/define.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "shell/rewards/coins/convert_coin_popup.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

using Testing::RewardTest;

class CoinsTest : public RewardTest {
protected:
    static void Press(std::string_view name) { Named(name).Get<Button>().OnClick.Raise(); }
    static void OpenShop(ItemType type) {
        UIManager::I().Open(Define::UIName::CONVERT_COIN_POPUP, ConvertCoinPopupParam(type));
    }
};

TEST_F(CoinsTest, ABoosterCostsItsPriceOnceAndTheCountdownWaitsMeanwhile) {
    // Each row pairs a booster with its price and the save field that counts it, so one loop can
    // read the right stock through the member pointer.
    const std::tuple<ItemType, int, int UserSaveData::*> cases[] = {
        {ItemType::Hint, 200, &UserSaveData::Hint},
        {ItemType::Compass, 400, &UserSaveData::Compass},
        {ItemType::FreezeTimer, 800, &UserSaveData::FreezeTimer},
    };
    for (const auto& [type, price, stock] : cases) {
        const int before = OnDisk().*stock;
        // The balance is exactly the price, so a coin count of 0 afterwards shows that it was
        // charged once and in full.
        UserData::I().SetCoin(price);
        // The timer is set running first, so the pause seen below can only come from the opened
        // popup.
        TimeManager::I().PauseTimer(false);
        OpenShop(type);
        RunSeconds(0.5);
        EXPECT_TRUE(TimeManager::I().IsPaused());
        EXPECT_EQ(Named("ByCoin").FindChild("Label")->Get<Text>().GetText(), std::to_string(price));
        Press("ByCoin");
        // The price and the booster are in one save, before the claim popup has shown anything.
        EXPECT_EQ(OnDisk().Coin, 0);
        EXPECT_EQ(OnDisk().*stock, before + 1);
        EXPECT_FALSE(TimeManager::I().IsPaused());
        // Gives the claim popup time to finish before the next booster's shop opens.
        RunSeconds(3);
    }
}

TEST_F(CoinsTest, TooFewCoinsBuyNothing) {
    // One coin short of the hint's price of 200.
    UserData::I().SetCoin(199);
    OpenShop(ItemType::Hint);
    RunSeconds(0.5);
    EXPECT_FALSE(Named("ByCoin").Get<Button>().IsInteractable());
}

TEST_F(CoinsTest, TheCoinAdCoolsDownForADayFromATimeInAnyCommonForm) {
    // An empty or unreadable time counts as no cooldown. Otherwise the label shows what is left of
    // 86,400 seconds: 60 seconds ago leaves 86,340, or 23:59:00, and 82,795 seconds ago leaves
    // 3,605, or 01:00:05. The last two rows are two seconds apart, one on each side of the full
    // day.
    const struct {
        std::string saved;
        bool isAvailable;
        std::string_view countdown = "";  // looked at where it is given
    } cases[] = {
        {"", true},
        {"not a time", true},
        {DateText::Write(TimeUtils::GetCurrentTime() - TimeSpan::FromSeconds(60)), false, "23:59:00"},
        {DateText::Write(TimeUtils::GetCurrentTime() - TimeSpan::FromSeconds(82'795)), false, "01:00:05"},
        {"3/1/2026 10:00:01 AM", false},  // as a device's culture once wrote it: a minute short of a day
        {"3/1/2026 9:59:59 AM", true},
    };
    Object& group = Spawn(
        R"({"rect": {}, "Canvas": {}, "children": [{"template": "templates/rewards/coin_ads_group"}]})");
    for (const auto& [saved, isAvailable, countdown] : cases) {
        // The group is already live, so one frame must be enough for it to pick up a newly saved
        // time.
        UserData::I().SetLastTimeWatchAdsToGetCoin(saved);
        RunFrames(1);
        EXPECT_EQ(!group.FindChild("CoinsForAd/Cooling")->IsActive(), isAvailable) << saved;
        if (!countdown.empty()) {
            EXPECT_EQ(group.FindChild("CoinsForAd/Cooling/Label")->Get<Text>().GetText(), countdown) << saved;
        }
    }
}

}  // namespace
}  // namespace Qelta::Game
