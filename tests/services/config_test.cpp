/*
 * Checks that a setting is answered from the built-in defaults until fetched remote values are
 * activated, and that bad or missing remote values fall back to those defaults. GameConfig
 * supplies the defaults to FirebaseManager at Init and is then asked for the values. Remote
 * values, the network and Firebase itself are set through settings before Start.
 */
#include <limits>

#include "services/config/firebase_manager.h"
#include "services/config/game_config.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

using namespace GameConfigKey;
using namespace Logistic;
using testing::ElementsAre;

class TwoLevels final : public Component, public ILevelCatalogue {
    std::vector<int> LevelIDs() const override { return {7, 12}; }
};

class ConfigTest : public Testing::WorldTest {
protected:
    void Start() {
        config.Init();
        firebase.Init(config.DefaultValues());
    }

    GameConfig& config = GameConfig::I();
    FirebaseManager& firebase = FirebaseManager::I();
};

TEST_F(ConfigTest, DefaultsAnswerUntilTheFetchIsActivated) {
    // The catalogue must be in the world before Start, because the defaults get one play time for
    // each of its levels. Levels 7 and 12 therefore have one, and asking for level 8 throws.
    Object::Create("Catalogue").Add<TwoLevels>();
    settings.remoteConfig = {{"WarningTime", "40"}, {"IsHalloween", "true"}, {"LevelPlayTime12", "90.5"}};
    Start();
    EXPECT_EQ(config.GetStrValue(INTER_ADS_COOLDOWN_TIME), "30");
    EXPECT_EQ(config.GetStrValue(ENABLE_LOCK_FEATURE), "True");
    EXPECT_EQ(config.GetFloatValue("LevelPlayTime12"), 270);
    EXPECT_THROW(config.GetFloatValue("LevelPlayTime8"), std::out_of_range);

    ASSERT_TRUE(RunUntil([&] { return firebase.IsInitialized(); }));
    // Being initialized is not enough: the fetched 40 takes effect with the activation, which
    // comes before the event, so the listener already reads it.
    EXPECT_EQ(config.GetFloatValue(WARNING_TIME), 15);
    const Object& listener = Object::Create("Listener");
    std::vector<float> heard;
    firebase.RemoteConfig()->OnFetchAndActivateSuccessful.Add(
        listener, [&] { heard.push_back(config.GetFloatValue(WARNING_TIME)); });
    RunSeconds(1);

    EXPECT_THAT(heard, ElementsAre(40));
    EXPECT_TRUE(GameEventInfo::IsHalloween());
    EXPECT_EQ(config.GetFloatValue("LevelPlayTime12"), 90.5f);
    EXPECT_EQ(config.GetFloatValue("LevelPlayTime7"), 270);
    EXPECT_TRUE(config.GetBooleanValue(ENABLE_LOCK_FEATURE));
}

TEST_F(ConfigTest, AnyRemoteTextGivesAUsableInteger) {
    // Fractions are cut towards zero, a number too large is held at the greatest int, and text
    // that gives no number leaves the default of 5.
    const std::pair<const char*, int> cases[] = {
        {"2.7", 2}, {"-2.7", -2}, {"1e30", std::numeric_limits<int>::max()}, {"many", 5}, {"nan", 5}, {"", 5},
    };
    for (const auto& [text, expected] : cases) {
        NewWorld();
        settings.remoteConfig = {{MAX_WRONG_COUNT, text}};
        // The singletons are asked for anew, since the fixture's references were bound in the
        // first world.
        FirebaseManager::I().Init(GameConfig::I().DefaultValues());
        RunSeconds(1);
        EXPECT_EQ(GameConfig::I().GetIntValue(MAX_WRONG_COUNT), expected) << text;
    }
}

TEST_F(ConfigTest, AFailedFetchLeavesTheDefaultsForGood) {
    settings.online = false;
    settings.remoteConfig = {{MAX_WRONG_COUNT, "9"}};
    Start();
    RunSeconds(1);
    settings.online = true;
    RunSeconds(10);

    EXPECT_EQ(config.GetIntValue(MAX_WRONG_COUNT), 5);
    // GameConfig covers the failed fetch with its default, while the remote configuration itself
    // throws. Callers that go past GameConfig must be ready for that.
    EXPECT_THROW(firebase.RemoteConfig()->GetIntValue(MAX_WRONG_COUNT),
                 QLTFirebaseRemoteConfig::NotFetchException);
}

TEST_F(ConfigTest, MissingDependenciesAreLoggedOnceAndSilenceTheClient) {
    settings.firebase = false;
    const Testing::CapturedErrors errors;
    Start();
    RunSeconds(1);
    firebase.LogEvent("city_open");

    EXPECT_THAT(errors.lines,
                ElementsAre("Could not resolve all Firebase dependencies: UnavailableDisabled"));
    EXPECT_EQ(firebase.RemoteConfig(), nullptr);
    EXPECT_EQ(config.GetIntValue(MAX_WRONG_COUNT), 5);
    EXPECT_THAT(JournalOf("firebase"), ElementsAre(testing::HasSubstr("check-dependencies")));
}

}  // namespace
}  // namespace Qelta::Game
