/*
 * Saves counters through the save manager into a main file and a backup, then restarts the world
 * to see what was kept. Launch starts the app anew, changes are made and saved, and a second
 * Launch shows the result through Counts. Files are also written or damaged directly on disk, and
 * faults are armed to strike a chosen file operation. Further tests cover periodic saving, saving
 * on interruption and quitting, JSON handlers and the preferences.
 */
#include <chrono>

#include "framework/save/path_utils.h"
#include "framework/save/save_manager.h"
#include "platform/preferences.h"
#include "tests/support/counted_store.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

using Testing::FileFaults;

class Coins final : public Testing::CountedStore<Coins> {};
class Stars final : public Testing::CountedStore<Stars> {};

class SaveTest : public Testing::WorldTest {
protected:
    static inline const std::string Main = "Save/mwovjtpamcjaytifnhyqlbprths";
    static inline const std::string Backup = "Save/_mwovjtpamcjaytifnhyqlbprths";

    SaveTest() { Launch(); }

    /// Kills the app and starts it again.
    void Launch() {
        NewWorld();
        // Registration comes before Load so that both records are there to receive their data. Its
        // order is also the order of the keys in the file.
        SaveManager::I().RegisterSaveData(Coins::I());
        SaveManager::I().RegisterSaveData(Stars::I());
        SaveManager::I().Load();
    }

    static bool SaveOneMoreOfEach() {
        Coins::I().Add(1);
        Stars::I().Add(1);
        return SaveManager::I().Save();
    }

    /// Leaves 2 of each in the main file, and 1 in the backup.
    void BeginWithTwoSaves() {
        // Without files the counts start at 0. The first save writes 1 to the main file; the
        // second moves that to the backup and writes 2.
        Disk().Remove(Main);
        Disk().Remove(Backup);
        Launch();
        ASSERT_TRUE(SaveOneMoreOfEach() && SaveOneMoreOfEach());
    }

    static Platform::Files& Disk() { return Service<Platform::Files>(); }
    static std::pair<int, int> Counts() { return {Coins::I().Count(), Stars::I().Count()}; }

    // XORs the text with the repeating key, so the same call both scrambles and unscrambles. The
    // key must equal the device identifier of the test world, or the comparisons with files on
    // disk fail.
    static std::string Scrambled(std::string text) {
        constexpr std::string_view Key = "test-device";
        for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ Key[i % Key.size()]);
        return text;
    }
};

TEST_F(SaveTest, WritesEveryRecordInThreeScrambledListsAndOnlyAfterAChange) {
    EXPECT_FALSE(SaveManager::I().Save());
    EXPECT_FALSE(Disk().Exists(Main));

    Stars::I().Add(7);
    EXPECT_TRUE(SaveManager::I().Save());
    const std::string first = Scrambled(
        R"({"_keyValues":["Coins","Stars"],"_keys":["Coins","Stars"],"_values":["{\"count\":0}","{\"count\":7}"]})");
    EXPECT_EQ(Disk().Read(Main), first);
    // With nothing changed, Save returns false and touches no file, so the first save is not
    // pushed into the backup either.
    EXPECT_FALSE(SaveManager::I().Save());
    EXPECT_FALSE(Disk().Exists(Backup));

    EXPECT_TRUE(SaveOneMoreOfEach());
    EXPECT_EQ(Disk().Read(Backup), first);
    Coins::I().Add(1);
    // Passing false writes the main file but leaves the backup as it was.
    EXPECT_TRUE(SaveManager::I().Save(false));
    EXPECT_EQ(Disk().Read(Backup), first);
    Launch();
    EXPECT_EQ(Counts(), std::pair(2, 8));
    EXPECT_EQ(PathUtils::GetSaveFolderPath(), data.Path() + "/Save");
}

TEST_F(SaveTest, PairsKeysAndValuesByPosition) {
    const struct {
        std::string file;
        std::pair<int, int> counts;
    } cases[] = {
        {"{}", {0, 0}},
        {R"({"_keys":["Stars","Coins"],"_values":["{\"count\":3}"]})", {0, 3}},
        {R"({"_keys":["Coins","Coins","Stars"],"_values":["{\"count\":3}","{\"count\":4}",null]})", {4, 0}},
        {R"({"_keys":["Coins","Stars"],"_values":["{\"count\":\"many\"}","{\"count\":4}"],"more":1})",
         {0, 4}},
    };
    for (const auto& [file, counts] : cases) {
        Disk().Write(Main, Scrambled(file));
        Launch();
        EXPECT_EQ(Counts(), counts) << file;
    }
}

TEST_F(SaveTest, IsOnlyReadableWithTheSameIdentifierWhichMayBeEmpty) {
    BeginWithTwoSaves();
    // Under another identifier neither the main file nor the backup can be read, so the counts
    // begin at 0 again.
    settings.deviceId = "";
    Launch();
    EXPECT_EQ(Counts(), std::pair(0, 0));
    EXPECT_TRUE(SaveOneMoreOfEach());
    Launch();
    EXPECT_EQ(Counts(), std::pair(1, 1));
}

TEST_F(SaveTest, SurvivesEachFileOperationGoingWrong) {
    for (const bool isMainDamaged : {false, true}) {
        for (const auto kind : {FileFaults::Kind::Error, FileFaults::Kind::PowerCut}) {
            // Each round lets a later file operation of the save fail. The loop ends once the save
            // finishes before the fault is reached, which means that every operation has had its
            // turn.
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(fmt::format("damaged {}, kind {}, operation {}", isMainDamaged,
                                         static_cast<int>(kind), nth));
                BeginWithTwoSaves();
                if (isMainDamaged) Disk().Write(Main, "rubbish");
                Launch();
                // With a damaged main file the game starts from the backup, which is one save
                // behind.
                const int old = isMainDamaged ? 1 : 2;

                fileFaults.Arm(nth, kind);
                const bool isSaved = SaveOneMoreOfEach();
                const bool wasReached = fileFaults.Disarm();
                EXPECT_EQ(Coins::I().DataChanged(), !isSaved);

                Launch();
                // A save is all or nothing: what it reports must agree with what the next start
                // finds, and both records must be from the same save.
                const int expected = isSaved ? old + 1 : old;
                EXPECT_EQ(Counts(), std::pair(expected, expected));
                if (wasReached) continue;
                EXPECT_TRUE(isSaved);
                // At least three operations must have been hit, so the loop cannot pass by never
                // striking one.
                EXPECT_GT(nth, 3);
                break;
            }
        }
    }
}

TEST_F(SaveTest, AMainFileThatIsCutShortOrDamagedGivesWayToTheBackup) {
    BeginWithTwoSaves();
    const std::string whole = *Disk().Read(Main);
    for (size_t at = 0; at < whole.size(); ++at) {
        Disk().Write(Main, whole.substr(0, at));
        SaveManager::I().Load();
        // The backup holds 1 and the main file 2, so a count of 1 proves that the backup was used.
        EXPECT_EQ(Counts(), std::pair(1, 1)) << "cut at " << at;

        std::string damaged = whole;
        // Text and key are ASCII, so an inverted byte has its top bit set and keeps it after
        // unscrambling, which makes the damage detectable at any position.
        damaged[at] = static_cast<char>(~damaged[at]);
        Disk().Write(Main, damaged);
        SaveManager::I().Load();
        EXPECT_EQ(Counts(), std::pair(1, 1)) << "damaged at " << at;
    }

    Disk().Write(Main, whole);
    fileFaults.Arm(1);
    SaveManager::I().Load();
    EXPECT_EQ(Counts(), std::pair(1, 1)) << "a read error";
}

TEST_F(SaveTest, OnlyTheFaultyRecordComesFromTheBackupAndTheBackupIsKept) {
    // In the first file the Coins value is cut short, in the second its key is misspelt. Either
    // way Coins comes from the backup with 1 and Stars from the main file with 2.
    for (const char* file : {R"({"_keys":["Coins","Stars"],"_values":["{\"count\":","{\"count\":2}"]})",
                             R"({"_keys":["Cojns","Stars"],"_values":["{\"count\":2}","{\"count\":2}"]})"}) {
        BeginWithTwoSaves();
        const auto goodBackup = Disk().Read(Backup);
        Disk().Write(Main, Scrambled(file));
        Launch();
        EXPECT_EQ(Counts(), std::pair(1, 2)) << file;

        EXPECT_TRUE(SaveOneMoreOfEach());
        // The faulty main file must not replace the good backup. Only after this save has mended
        // it does the next one move it there.
        EXPECT_EQ(Disk().Read(Backup), goodBackup) << file;
        const auto mended = Disk().Read(Main);
        EXPECT_TRUE(SaveOneMoreOfEach());
        EXPECT_EQ(Disk().Read(Backup), mended) << file;
    }
}

TEST_F(SaveTest, AMainFileDamagedWhileTheGameRunsDoesNotBecomeTheBackup) {
    BeginWithTwoSaves();
    const auto goodBackup = Disk().Read(Backup);
    // This is readable but lacks the records, so the check before replacing the backup must look
    // at the content and not just at whether the file parses.
    Disk().Write(Main, Scrambled("{}"));
    EXPECT_TRUE(SaveOneMoreOfEach());
    EXPECT_EQ(Disk().Read(Backup), goodBackup);
}

TEST_F(SaveTest, TheRecordOfADestroyedOwnerStaysInTheFile) {
    BeginWithTwoSaves();
    Stars::I().Self().Destroy();
    RunFrames();
    Coins::I().Add(1);
    EXPECT_TRUE(SaveManager::I().Save());
    Launch();
    // Stars has no owner when Coins is saved, yet its 2 is carried over from the earlier save.
    EXPECT_EQ(Counts(), std::pair(3, 2));
}

TEST_F(SaveTest, SavesEveryFiveRealSecondsAndTriesAgainAfterAFailure) {
    // Game time stands still, so only a timer on real time can trigger these saves.
    Time().SetScale(0);
    Coins::I().Add(1);
    RunSeconds(4.9);
    EXPECT_FALSE(Disk().Exists(Main));
    fileFaults.Arm(1);
    RunSeconds(0.2);
    SaveManager::I().FinishWriting();
    EXPECT_TRUE(fileFaults.Disarm());
    // The failed save at 5 seconds left the record marked as changed, so the next one at 10
    // seconds writes it.
    RunSeconds(5);
    Launch();
    EXPECT_EQ(Counts(), std::pair(1, 0));
}

TEST_F(SaveTest, ThePeriodicSaveWritesWhileTheFramesGoOnAndAnExplicitOneWaitsForIt) {
    Time().SetScale(0);
    Coins::I().Add(1);
    fileFaults.Arm(1, FileFaults::Kind::Slow);
    const auto start = std::chrono::steady_clock::now();
    RunSeconds(5.1);
    // The 5.1 seconds are simulated. Had the frames waited for the slow write, more device time
    // would have passed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(SaveManager::I().IsWriting());
    EXPECT_FALSE(Coins::I().DataChanged());

    Stars::I().Add(1);  // after the records were gathered, so it waits for the next save
    fileFaults.Disarm();
    // Save first waits for the write under way and then writes the Stars added since, so nothing
    // is still being written when it returns.
    EXPECT_TRUE(SaveManager::I().Save());
    EXPECT_FALSE(SaveManager::I().IsWriting());
    Launch();
    EXPECT_EQ(Counts(), std::pair(1, 1));
}

/// Credits a different digit at each point of its life's end.
class Creditor final : public Component {
    void OnCreate() override {
        Run(Pending(1));
        RunTask(Pending(10));
    }
    void OnAppPause(bool isPaused) override { Stars::I().Add(isPaused ? 1 : 0); }
    void OnAppQuit() override { Coins::I().Add(100); }
    void OnDisable() override { Coins::I().Add(1000); }
    void OnDestroy() override { Coins::I().Add(10000); }

    static Task<> Pending(int amount) {
        // The guard runs when the coroutine is destroyed, so the amount is credited even if the
        // task is cancelled during the delay.
        const ScopeGuard credit([=] { Coins::I().Add(amount); });
        co_await Delay(1000);
    }
};

TEST_F(SaveTest, OneInterruptionSavesOnceAndAfterEverybodyWasTold) {
    Object::Create("Creditor").Add<Creditor>();
    world->SetPaused(true);
    // The pause credited 1 to Stars, and the save came after that, so nothing is left unsaved.
    EXPECT_FALSE(Stars::I().DataChanged());
    Stars::I().Add(1);
    world->SetFocused(false);
    // Losing focus while already paused belongs to the same interruption and saves nothing.
    // Regaining and losing it again starts a new one, which writes the 2.
    EXPECT_TRUE(Stars::I().DataChanged());
    world->SetFocused(true);
    world->SetFocused(false);
    Launch();
    EXPECT_EQ(Counts(), std::pair(0, 2));
}

TEST_F(SaveTest, WhatIsCreditedWhileTheAppEndsIsSavedWhateverTheOrderOfTheObjects) {
    int expected = 0;
    for (const bool isKept : {false, true}) {
        // The creditor stands at different places among its siblings, so it may be told of the end
        // before or after the save manager.
        for (const int place : {0, 1, 2, 3}) {
            Object& creditor = Object::Create("Creditor");
            creditor.Add<Creditor>();
            if (isKept) creditor.KeepAcrossScenes();
            creditor.SetSiblingIndex(place);
            world->Quit();
            EXPECT_FALSE(Coins::I().DataChanged());
            Launch();
            // Every stage credits once: 1 + 10 + 100 + 1000 + 10000 = 11111. The total carries
            // over from launch to launch and reaches 88888 after eight rounds.
            EXPECT_EQ(Coins::I().Count(), expected += 11111) << "kept " << isKept << ", place " << place;
        }
    }
}

struct Journey {
    static void Describe(Type<Journey>& type) {
        type.Field("name", &Journey::name);
        type.Field("stops", &Journey::stops);
    }

    std::string name;
    std::vector<std::string> stops;
};

class Journeys final : public SingletonMono<Journeys>, public Saveable<Journey> {
public:
    std::string SaveKey() const override { return "Journeys"; }
    void Set(std::string name, std::vector<std::string> stops) {
        EditData() = {.name = std::move(name), .stops = std::move(stops)};
    }
};

// Each save is written in the memory of the one before, which was longer.
TEST_F(SaveTest, EachSaveHoldsWhatTheRecordsAreNowAndNothingOfTheSaveBefore) {
    Disk().Remove(Main);
    Disk().Remove(Backup);
    Launch();
    // Registered third, so its key and value come last in the file.
    SaveManager::I().RegisterSaveData(Journeys::I());
    Journeys::I().Set("a name much longer than a short text's room",
                      {"the first stop", "a second", "a third"});
    Coins::I().Add(5);
    ASSERT_TRUE(SaveManager::I().Save());
    const std::optional<std::string> first = Disk().Read(Main);

    Journeys::I().Set("short", {"x"});
    Coins::I().Add(1);
    ASSERT_TRUE(SaveManager::I().Save());
    const std::string second =
        Scrambled(R"({"_keyValues":["Coins","Stars","Journeys"],"_keys":["Coins","Stars","Journeys"],)"
                  R"("_values":["{\"count\":6}","{\"count\":0}","{\"name\":\"short\",\"stops\":[\"x\"]}"]})");
    EXPECT_EQ(Disk().Read(Main), second);
    EXPECT_EQ(Disk().Read(Backup), first);

    Stars::I().Add(1);
    ASSERT_TRUE(SaveManager::I().Save());
    // Only Stars changed, which is enough to move the previous main file to the backup byte for
    // byte.
    EXPECT_EQ(Disk().Read(Backup), second) << "the shorter file read back is the one written";
}

struct WithProperty {
    static void Describe(Type<WithProperty>& type) {
        type.Field("volume", &WithProperty::volume);
        // Computed from volume, with a setter that ignores its argument, so it holds no data of
        // its own.
        type.Property(
            "IsLoud", [](const WithProperty& record) { return record.volume > 0; },
            [](WithProperty&, bool) {});
    }

    float volume = 1;
};

TEST_F(SaveTest, OnlyTheGeneralHandlerWritesProperties) {
    const WithProperty record;
    EXPECT_EQ(DefaultToJsonHandler().ToJson(record), R"({"volume":1.0})");
    EXPECT_EQ(Qelta::Game::GeneralJsonHandler().ToJson(record), R"({"volume":1.0,"IsLoud":true})");
}

TEST_F(SaveTest, KeepsScrambledBytesInThePreferences) {
    EXPECT_EQ(SaveManager::LoadFromPreferences(), std::nullopt);
    // The space in "{ }" must survive, which shows that the bytes are kept as given and not parsed
    // and written again.
    for (const std::string bytes : {"{}", "{ }", "test"}) {
        EXPECT_TRUE(SaveManager::SaveToPreferences(bytes));
        EXPECT_EQ(SaveManager::LoadFromPreferences(), bytes);
    }
    // "test" XORed with the first four characters of the key, also "test", gives four zero bytes,
    // and Base64 writes these as "AAAAAA==".
    EXPECT_EQ(Service<Platform::Preferences>().GetString("mwovjtpamcjaytifnhyqlbprths"), "AAAAAA==");
}

}  // namespace
}  // namespace Orbkit
