/*
 * Checks how ads follow the popups that asked for them, the medium rectangle first and rewarded
 * ads second. The fixture spawns the UI manager, starts the ad service and runs one second, so the
 * first test action already finds ads loaded.
 */
#include "shell/ads/popup_ads.h"

#include "framework/ui/ui_manager.h"
#include "tests/support/ads_test.h"
#include "tests/support/remote_values.h"

namespace Qelta::Game {
namespace {

using namespace Logistic;

class PopupAdsTest : public Testing::AdsTest {
protected:
    PopupAdsTest() {
        Spawn(R"({"template": "templates/managers/ui_manager"})");
        Max().Init(LoadAsset<MAXConfig>("config/ads/max"), 30);
        RunSeconds(1);
    }

    static BaseUIView& OpenPopup() { return *UIManager::I().Open("Popup/NoticePopup"); }
    static bool IsRectangleShown() { return Max().IsAdShow(AdType::MediumRectangle); }
};

TEST_F(PopupAdsTest, TheRectangleStaysUntilItsLastPopupCloses) {
    BaseUIView& first = OpenPopup();
    BaseUIView& second = OpenPopup();
    ShowMediumRectangleWhileOpen(first, "first");
    ShowMediumRectangleWhileOpen(second, "second");
    // Three popups are open here but only two asked for the rectangle. Closing the third and then
    // the first leaves one asker, so the ad stays.
    OpenPopup().CloseSelf();
    first.CloseSelf();
    EXPECT_TRUE(IsRectangleShown());
    second.CloseSelf();
    EXPECT_FALSE(IsRectangleShown());

    Testing::FetchRemoteValues(settings, {{"EnableShowMRecAndBanner", "false"}});
    ShowMediumRectangleWhileOpen(OpenPopup(), "switched off");
    EXPECT_FALSE(IsRectangleShown());
}

TEST_F(PopupAdsTest, OnlyAReadyAdPaysAndOnlyAPopupThatStillExists) {
    BaseUIView& popup = OpenPopup();
    ASSERT_TRUE(WatchRewardedAd(popup, "here", true, Counter()));
    CloseAd();
    EXPECT_EQ(closings, 1);

    EXPECT_FALSE(WatchRewardedAd(popup, "here", true, Counter())) << "the next is still loading";
    EXPECT_TRUE(UIManager::I().IsSpecificViewShown("Popup/NoticePopup_MRec"));

    RunSeconds(1);
    ASSERT_TRUE(WatchRewardedAd(popup, "here", true, Counter()));
    // The popup goes while its ad is still on screen. Closing the ad must then not run the
    // callback, so the count stays at 1.
    UIManager::I().Close(popup, true);
    CloseAd();
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace Qelta::Game
