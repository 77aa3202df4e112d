/*
 * Checks the game's levels, cities and popup paths as content and remote values change. Most tests
 * spawn a manager from inline JSON, then ask it, or the player's save, what follows from that
 * content. Several read the answers that hold before any fetch, call FetchRemoteValues, and read
 * them again without rebuilding anything. Three of the level tests share one list of six levels,
 * and there the save is written before the manager's Init, because the current level comes from
 * the save.
 */
#include "engine/content/assets.h"
#include "engine/content/object_template.h"
#include "framework/ui/base_ui_view.h"
#include "shell/config/config_manager.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"
#include "tests/support/remote_values.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

using namespace GameConfigKey;
using testing::ElementsAre;

class CatalogueTest : public Testing::WorldTest {
protected:
    // The scene can be empty, since the catalogue needs it only to exist: a level whose scene is
    // missing is reported as a content error as soon as the manager is spawned.
    CatalogueTest() { content.Write("scenes/Empty.json", "{}"); }

    LevelManager& Levels(int lastPlayed = -1) {
        UserData::I().SetLastTimePlayLevelID(lastPlayed);
        Spawn(R"({"LevelManager": {"_configs": [
            {"ID": 10, "SceneReference": "Empty"},
            {"ID": 20, "SceneReference": "Empty", "GameEvent": "Valentine"},
            {"ID": 30, "SceneReference": "Empty", "GameEvent": "Halloween"},
            {"ID": 40, "SceneReference": "Empty", "GameEvent": "Chirstmas"},
            {"ID": 50, "SceneReference": "Empty", "GameEvent": "Valentine"},
            {"ID": 60, "SceneReference": "Empty"}]}})");
        LevelManager::I().Init();
        return LevelManager::I();
    }
};

std::vector<int> IDsOf(const auto& configs) {
    std::vector<int> ids;
    for (const auto& config : configs) ids.push_back(config.ID);
    return ids;
}

// The Valentine levels 20 and 50 lead to one another. The other four, whatever their event, form
// the main ring: 10, 30, 40, 60 and back to 10.
TEST_F(CatalogueTest, EachGroupOfLevelsGoesRound) {
    const LevelManager& levels = Levels();
    const std::pair<int, int> levelAndNext[] = {{10, 30}, {30, 40}, {40, 60}, {60, 10}, {20, 50}, {50, 20}};
    for (const auto& [id, next] : levelAndNext)
        EXPECT_EQ(levels.GetNextConfig(levels.GetLevelConfig(id))->ID, next) << id;
    // The order is a place in the whole list, counted from 1, and not in the level's own ring: 30
    // comes second in its ring but third here. An ID that no level has gives 0.
    EXPECT_EQ(levels.GetLevelOrder(30), 3);
    EXPECT_EQ(levels.GetLevelOrder(31), 0);
}

TEST_F(CatalogueTest, TheSaveNamesTheCurrentLevel) {
    // No level has the ID -1 or 999, so the order falls back to 1 and the next level is the first
    // one, 10, rather than the 30 that follows it. With 40 saved, the order is 4 and the next is
    // 60.
    const struct {
        int lastPlayed, order, next;
    } cases[] = {{-1, 1, 10}, {999, 1, 10}, {40, 4, 60}};
    for (const auto& [lastPlayed, order, next] : cases) {
        // The manager is reached through I(), so a case starts in a new world instead of spawning
        // a second manager beside the first.
        NewWorld();
        const LevelManager& levels = Levels(lastPlayed);
        EXPECT_EQ(levels.GetCurrentLevelOrder(), order);
        EXPECT_EQ(levels.GetNextConfig()->ID, next);
    }

    LevelManager::I().SetCurrentConfig(LevelManager::I().GetLevelConfig(20));
    // Clearing the current level must not clear the save, which still names 20.
    LevelManager::I().SetCurrentConfig(nullptr);
    EXPECT_EQ(UserData::I().LastTimePlayLevelID(), 20);
}

TEST_F(CatalogueTest, AMissingSceneAndASharedIDAreContentErrors) {
    // Declared before Spawn, since the errors are raised while the manager is spawned; Init is not
    // called here. The second entry breaks both rules, and the message about the scene comes
    // first.
    const Testing::CapturedErrors errors;
    Spawn(R"({"LevelManager": {"_configs": [{"ID": 1, "SceneReference": "Empty"},
                                            {"ID": 1, "SceneReference": "levels/nowhere"}]}})");
    EXPECT_THAT(errors.lines,
                ElementsAre(testing::HasSubstr("no such scene"), testing::HasSubstr("an ID of its own")));
}

TEST_F(CatalogueTest, HalloweenCountsTowardTheEndOnlyInItsSeason) {
    Levels();
    UserData& player = UserData::I();
    player.CompleteLevelData(10, 3);
    // A level that is unlocked but not won keeps the catalogue unfinished.
    player.UnlockLevelDataIfNeed(60);
    EXPECT_FALSE(player.IsAllLevelCompleted());
    player.CompleteLevelData(60, 1);
    // Levels 30 and 40 have no win at this point, and neither do the Valentine levels, so none of
    // them counts outside the season.
    EXPECT_TRUE(player.IsAllLevelCompleted());

    Testing::FetchRemoteValues(settings, {{IS_HALLOWEEN, "true"}});
    // The save is the same as two lines up; the switch alone makes level 30 count.
    EXPECT_FALSE(player.IsAllLevelCompleted());
    player.CompleteLevelData(30, 2);
    EXPECT_TRUE(player.IsAllLevelCompleted());

    player.CompleteLevelData(20, 3);
    // Levels 10, 60 and 30 give 3 + 1 + 2 = 6 stars, and the 3 of level 20 are left out.
    EXPECT_EQ(player.BattlePassStar(), 6) << "Valentine's levels add nothing";
}

TEST_F(CatalogueTest, TheLimitedModeHidesTwoCitiesAndThePiecesThatOnlyTheyNeed) {
    Spawn(R"({"ConfigManager": {"_cityConfigData": {
        "_specialItems": [{"ID": 9}, {"ID": 8}, {"ID": 7}, {"ID": 6}],
        "_cities": [{"ID": 5, "RequirePiece": [7], "RewardConfig": {"Duration": 1}},
                    {"ID": 3, "RequirePiece": [7, 8], "RewardConfig": {"Duration": 1}},
                    {"ID": 4, "RequirePiece": [6], "RewardConfig": {"Duration": 1}},
                    {"ID": 1, "RequirePiece": [9], "RewardConfig": {"Duration": 1}}]}}})");
    const CityConfigData& book = ConfigManager::I().GetCityConfigData();
    EXPECT_THAT(IDsOf(book.Cities()), ElementsAre(5, 1));
    // Piece 7 stays because city 5 needs it as well as the hidden city 3. Piece 8 serves city 3
    // alone and piece 6 city 4 alone, so both go. The lists keep the order of the content, not
    // that of the IDs.
    EXPECT_THAT(IDsOf(book.SpecialItems()), ElementsAre(9, 7));

    Testing::FetchRemoteValues(settings, {{ENABLE_LIMIT_CITY_MODE, "false"}});
    // The reference was taken before the fetch, so a holder of the book sees the new lists without
    // asking the manager again.
    EXPECT_THAT(IDsOf(book.Cities()), ElementsAre(5, 3, 4, 1));
    EXPECT_THAT(IDsOf(book.SpecialItems()), ElementsAre(9, 8, 7, 6));
}

TEST_F(CatalogueTest, TwinsFollowTheRemoteSwitch) {
    using namespace Define::UIName;
    EXPECT_EQ(WIN_POPUP(), "Popup/WinPopup_MRec");
    // A twin needs both the switch and a true argument: false gives the plain path here with the
    // switch on, and true gives it below with the switch off.
    EXPECT_EQ(SETTING_POPUP(false), "Popup/SettingPopup");

    Testing::FetchRemoteValues(settings, {{ENABLE_SHOW_MREC_AND_BANNER, "false"}});
    EXPECT_EQ(WIN_POPUP(), "Popup/WinPopup");
    EXPECT_EQ(SETTING_POPUP(true), "Popup/SettingPopup");
}

/// The view at a path, as the views manager would make it, or none.
const BaseUIView* ViewAt(const std::string& path) {
    // Looked up before loading, so that a path without an asset gives null, which the callers test
    // for.
    if (!Engine::Service<Engine::Assets>().Locate("UI/" + path + ".json")) return nullptr;
    return LoadAsset<Engine::ObjectTemplate>("UI/" + path)->Root().Find<BaseUIView>();
}

TEST_F(CatalogueTest, EveryViewPathLeadsToAViewAndEachTwinToTheSameKind) {
    using namespace Define::UIName;
    for (const char* path : {GAMEPLAY_MENU,
                             RATE_APP_POPUP,
                             HINT_POPUP,
                             CLAIM_SPECIAL_ITEM,
                             CITY_ITEM_DETAIL_POPUP,
                             REVIVE_POPUP_ADDCHANCE,
                             REVIVE_POPUP_ADDTIME_OR_USE_REMOVE_TIMER,
                             WATCH_AD_UNLOCK_LEVEL_POPUP,
                             WATCH_AD_UNLOCK_LEVEL_POPUP_MREC,
                             WATCH_AD_TO_SKIP_LEVEL_POPUP_MREC,
                             WATCH_AD_TO_REWARD,
                             WATCH_AD_TO_ADD_TIME,
                             START_LEVEL_GIFT_POPUP,
                             GIFT_POPUP,
                             EQUIP_ITEM_POPUP,
                             ITEM_NOTICE_POPUP,
                             LUCKY_WHEEL_POPUP,
                             ONLINE_REWARD_POPUP,
                             DAILY_BONUS_POPUP,
                             CLAIM_REWARD_POPUP,
                             CITY_POPUP,
                             TUTORIAL_PET_POPUP,
                             TUTORIAL_HALLOWEEN_POPUP,
                             CONVERT_COIN_POPUP}) {
        // An EXPECT, so one run names every path that fails.
        EXPECT_NE(ViewAt(path), nullptr) << path;
    }

    const auto pathsNow = [] {
        // The functions are called afresh each time, so the result follows the switch at that
        // moment. The fixed order lets index i pair a twin with its plain path.
        return std::vector<std::string>{LEVEL_TRANSITION(),
                                        SCENE_TRANSITION(),
                                        SETTING_POPUP(true),
                                        NOTICE_POPUP(true),
                                        WIN_POPUP(),
                                        LOSE_POPUP(),
                                        REVIVE_POPUP_ADDTIME(),
                                        PAUSE_POPUP(),
                                        PAUSE_FREEMODE_POPUP(),
                                        START_LEVEL_GIFT_POPUP_MREC(),
                                        PlainOrTwin(RATE_APP_POPUP)};
    };
    const std::vector<std::string> twins = pathsNow();
    Testing::FetchRemoteValues(settings, {{ENABLE_SHOW_MREC_AND_BANNER, "false"}});
    const std::vector<std::string> plains = pathsNow();
    for (size_t i = 0; i < twins.size(); ++i) {
        ASSERT_EQ(twins[i], plains[i] + "_MRec");
        const BaseUIView* plain = ViewAt(plains[i]);
        const BaseUIView* twin = ViewAt(twins[i]);
        // An ASSERT, because the next line dereferences both pointers.
        ASSERT_TRUE(plain && twin) << plains[i];
        // Applied to the objects and not the pointers, typeid gives the class of the view itself,
        // so two different views derived from BaseUIView don't pass as equal.
        EXPECT_EQ(typeid(*plain), typeid(*twin)) << twins[i];
    }
}

}  // namespace
}  // namespace Qelta::Game
