#include "engine/ui/text.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

/// The buttons as both hub screens carry them, with gifts at 5 and 10 minutes online and one city of two
/// pieces.
class RewardButtonsTest : public Testing::RewardTest {
protected:
    RewardButtonsTest() {
        Spawn(R"({"ConfigManager": {
            "_cityConfigData": {"_cities": [{"ID": 1, "RequirePiece": [11, 12]}]},
            "_onlineRewardConfigData": [{"RewardData": {"CoinAmount": 20}, "Duration": 300},
                                        {"RewardData": {"CoinAmount": 5}, "Duration": 600}]}})");
        // A returning player who has met neither reward yet: the track waits for the daily bonus.
        UserData::I().SetLastTimePlayLevelID(1);
        GeneralManager::I().Init(false);
    }

    void Screen() {
        screen = &Spawn(R"({"rect": {}, "Canvas": {},
            "RewardButtons": {"cityButton": "City", "dailyBonusButton": "Daily", "onlineRewardButton": "Online",
                              "_newCityBadge": "City/Badge", "_newDailyBonusBadge": "Daily/Badge",
                              "_newOnlineBonusBadge": "Online/Badge", "_onlineRewardCountdown": "Online/Countdown",
                              "_onlineRewardCountdownText": "Online/Countdown/Label"},
            "children": [
             {"name": "City", "rect": {}, "Button": {}, "children": [{"name": "Badge", "rect": {}}]},
             {"name": "Daily", "rect": {}, "Button": {}, "children": [{"name": "Badge", "rect": {}}]},
             {"name": "Online", "rect": {}, "Button": {}, "children": [
              {"name": "Badge", "rect": {}},
              {"name": "Countdown", "rect": {}, "children": [{"name": "Label", "rect": {}, "Text": {}}]}]}]})");
        RunFrames();
    }

    /// Set to be shown, whether or not its button is.
    bool Set(std::string_view path) const { return screen->FindChild(path)->IsActive(); }
    bool Shown(std::string_view path) const { return screen->FindChild(path)->IsActiveInHierarchy(); }
    std::string Countdown() const {
        return std::string(screen->FindChild("Online/Countdown/Label")->Get<Text>().GetText());
    }
    static std::vector<std::string> Popups() {
        std::vector<std::string> open;
        for (const BaseUIView* view : UIManager::I().GetOpenedViewsInLayer(EUILayer::Popup))
            open.push_back(view->Identifier());
        return open;
    }
    static void CloseThePopup() { UIManager::I().GetCurrentViewInLayer(EUILayer::Popup)->CloseSelf(); }

    Object* screen = nullptr;
};

TEST_F(RewardButtonsTest, TheDailyBonusAndThenTheTrackIntroduceThemselvesAndStayOnTheirButtons) {
    Screen();
    EXPECT_TRUE(Set("Daily/Badge"));
    EXPECT_FALSE(Shown("Daily"));
    EXPECT_FALSE(Shown("Online"));
    RunSeconds(0.6);
    ASSERT_EQ(Popups(), std::vector<std::string>{Define::UIName::DAILY_BONUS_POPUP});

    // Closing it opens the feature, and the track starts with its countdown.
    CloseThePopup();
    EXPECT_TRUE(Shown("Daily"));
    RunSeconds(1);
    EXPECT_TRUE(Set("Online/Countdown"));
    EXPECT_EQ(Countdown(), "04:59");

    RunSeconds(299.6);
    EXPECT_TRUE(Set("Online/Badge"));
    ASSERT_EQ(Popups(), std::vector<std::string>{Define::UIName::ONLINE_REWARD_POPUP});
    CloseThePopup();
    EXPECT_TRUE(Shown("Online"));
    EXPECT_TRUE(Shown("Online/Countdown"));
    RunSeconds(300);
    EXPECT_FALSE(Set("Online/Countdown"));  // every gift of the day is unlocked
}

TEST_F(RewardButtonsTest, TheCityBadgeWaitsForAFoundPieceToBePlaced) {
    UserData& player = UserData::I();
    player.CompleteLevelData(1, 3);
    player.ClaimSpecialItem(11);
    Screen();
    EXPECT_TRUE(Shown("City"));
    EXPECT_TRUE(Set("City/Badge"));  // found, and its city has no record yet
    player.UpdateCityData(1, 11);
    EXPECT_FALSE(Set("City/Badge"));
}

}  // namespace
}  // namespace Qelta::Game
