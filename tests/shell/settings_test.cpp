/*
 * Covers the settings popup, with its language list and vibration toggle, and the popup that asks
 * for a rating. Choices are made through the controls or the star handler and then checked in the
 * managers, the saved user data and the shown texts. Haptics and store reviews are observed
 * through journals, which the tests read to learn whether a pulse or a request was made.
 */
#include <algorithm>

#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/lists/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/audio/vibration_manager.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/settings/language_manager.h"
#include "shell/settings/rate_app_popup.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

class SettingsTest : public Testing::RewardTest {
protected:
    SettingsTest() {
        Spawn(R"({"template": "templates/managers/language_manager"})");
        LanguageManager::I().Init();
    }

    static void Open() { UIManager::I().Open(Define::UIName::SETTING_POPUP(false)); }
    // Searches the whole world, so the settings popup has to be open first.
    static Dropdown& Languages() { return *FindInWorld<Dropdown>(); }
    static Toggle& Vibration() { return Named("Vibration").FindChild("Toggle")->Get<Toggle>(); }
};

TEST_F(SettingsTest, ALanguageAppliesAtOnceAndStays) {
    // This label exists before the language changes, so it shows that live texts are rewritten and
    // not only those created later.
    Object& label = Spawn(R"({"rect": {}, "Text": {"key": "STRING_PLAY"}})");
    Open();
    RunSeconds(0.5);
    EXPECT_EQ(Languages().Value(), 0);
    // The list's position 3 is Russian, and the same index is expected back from the manager after
    // the relaunch.
    Languages().SetValue(3);
    RunFrames(1);
    EXPECT_EQ(label.Get<Text>().GetText(), "Играть");
    EXPECT_EQ(Named("Title").FindChild("Label")->Get<Text>().GetText(), "Настройки");
    SaveManager::I().Save();

    Relaunch();
    Spawn(R"({"template": "templates/managers/language_manager"})");
    LanguageManager::I().Init();
    EXPECT_EQ(Texts().CurrentLanguage(), Language::Russian);
    EXPECT_EQ(LanguageManager::I().GetLanguageIndex(), 3);
}

TEST_F(SettingsTest, AnUnlistedLanguageShowsTheFirstAndKeepsItsOwn) {
    // No entry has the index 99. The list falls back to position 0 for display, but opening the
    // popup must not write that 0 over the saved value.
    UserData::I().SetLanguage(99);
    LanguageManager::I().Init();
    Open();
    RunSeconds(0.5);
    EXPECT_EQ(Languages().Value(), 0);
    EXPECT_EQ(UserData::I().Language(), 99);
}

TEST_F(SettingsTest, OnlySwitchingVibrationOnPlaysAPulse) {
    Open();
    RunSeconds(0.5);
    EXPECT_TRUE(Vibration().IsOn());
    Vibration().SetOn(false);
    // The wait would let a late pulse reach the journal before it is checked for being empty.
    RunSeconds(1);
    EXPECT_FALSE(VibrationManager::I().Status());
    EXPECT_TRUE(JournalOf("haptics").empty());
    Vibration().SetOn(true);
    EXPECT_EQ(JournalOf("haptics").size(), 1u);
}

TEST_F(SettingsTest, FewStarsAskForWordsAndManyForTheStore) {
    auto& rate = *UIManager::I().Open<RateAppPopup>(Define::UIName::RATE_APP_POPUP);
    RunSeconds(0.5);
    EXPECT_TRUE(RateAppPopup::IsShowed());
    // Stars are counted from 0, so 1 means two stars and 4 means five. The first choice opens the
    // feedback form, and the later five stars neither close it nor mark the app as rated; only
    // submitting does.
    rate.OnStarClick(1);
    rate.OnStarClick(4);
    EXPECT_TRUE(Named("Feedback").IsActive());  // begun with two, it ends with submit
    EXPECT_FALSE(UserData::I().IsAppRated());
    Named("Submit").Get<Button>().OnClick.Raise();
    EXPECT_TRUE(UserData::I().IsAppRated());
    RunSeconds(2);
    // Kept as a baseline: once the app is rated, another tap must leave the journal at this size
    // and the popup open.
    const size_t asked = JournalOf("review").size();
    EXPECT_GT(asked, 0u);
    UIManager::I().Open(Define::UIName::RATE_APP_POPUP);
    RunSeconds(0.5);
    rate.OnStarClick(4);  // rated: the stars do nothing more
    RunSeconds(2);
    EXPECT_EQ(JournalOf("review").size(), asked);
    EXPECT_TRUE(UIManager::I().IsSpecificViewShown(Define::UIName::RATE_APP_POPUP));
}

TEST_F(SettingsTest, FiveStarsReachTheStoreOnceEvenIfThePlayerLeavesAtOnce) {
    // Counts only the journal lines that record a request, so other entries do not disturb the
    // comparison.
    const auto requests = [this] {
        return std::ranges::count_if(JournalOf("review"), [](const std::string& line) {
            return line.find("\"request\"") != std::string::npos;
        });
    };
    for (const bool leaves : {false, true}) {
        // Clears the mark left by the previous round, as a rated app ignores the stars.
        UserData::I().SetIsAppRated(false);
        auto& rate = *UIManager::I().Open<RateAppPopup>(Define::UIName::RATE_APP_POPUP);
        RunSeconds(0.5);
        const auto before = requests();
        rate.OnStarClick(4);
        EXPECT_TRUE(UserData::I().IsAppRated());
        // The second round closes the popup during the delay before the store request. The request
        // must still go out, and just once, as in the round that waits.
        if (leaves) Named("Close").Get<Button>().OnClick.Raise();
        RunSeconds(2);
        EXPECT_EQ(requests(), before + 1) << (leaves ? "left in the wait" : "waited");
        EXPECT_FALSE(UIManager::I().IsSpecificViewShown(Define::UIName::RATE_APP_POPUP));
    }
}

}  // namespace
}  // namespace Qelta::Game
