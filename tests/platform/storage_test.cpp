/*
 * Checks that stored data survives failed writes, damaged content and a new run. The fixture's
 * fileFaults makes a chosen file operation fail, and NewWorld starts again on the same data
 * folder, so what is read afterwards comes from disk. Arm and Disarm belong in pairs around the
 * step under test, or the fault could strike a later one.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/desktop/journal.h"
#include "platform/preferences.h"
#include "tests/support/world_test.h"

using namespace Engine;
using namespace Platform;
using Testing::FileFaults;
using testing::HasSubstr;

namespace {

using StorageTest = Testing::WorldTest;

TEST_F(StorageTest, AReplacedFileIsOldOrNewWhicheverOperationFails) {
    Files& files = Service<Files>();
    for (const auto kind : {FileFaults::Kind::Error, FileFaults::Kind::PowerCut}) {
        int nth = 0;
        // Fails the first operation of the replacement, then the second, and so on, until a round
        // ends without reaching the fault. If Replace takes four operations, rounds one to four
        // must keep the old bytes and round five must write the new ones.
        for (bool wasReached = true; wasReached;) {
            // Written before the fault is armed, so that this write neither fails nor is counted.
            files.Write("a/b/file", "the old bytes");
            fileFaults.Arm(++nth, kind);
            bool hasFailed = false;
            try {
                files.Replace("a/b/file", "new");
            } catch (const FileError&) {
                hasFailed = true;
            }
            wasReached = fileFaults.Disarm();
            EXPECT_EQ(hasFailed, wasReached);
            EXPECT_EQ(files.Read("a/b/file"), hasFailed ? "the old bytes" : "new");
        }
        // At least one fault was really met. Otherwise the loop would have ended after one round
        // with nothing tested.
        EXPECT_GT(nth, 1);
    }
}

TEST_F(StorageTest, AMissingFileIsNotAnUnreadableOne) {
    Files& files = Service<Files>();
    files.Write("folder/file", "");
    // An empty file gives an empty text, a missing one nullopt, and a folder, which exists but
    // cannot be read as a file, throws.
    EXPECT_EQ(files.Read("folder/file"), "");
    EXPECT_THROW(files.Read("folder"), FileError);
    files.Remove("folder/file");
    // Removing a file that is already gone is no error, though renaming one is.
    files.Remove("folder/file");
    EXPECT_EQ(files.Read("folder/file"), std::nullopt);
    EXPECT_THROW(files.Rename("folder/file", "other"), FileError);
}

TEST_F(StorageTest, PreferencesOutliveTheRunAndSurviveDamage) {
    Service<Preferences>().SetInt("count", 3);
    Service<Preferences>().SetString("scene", "Home");
    Service<Preferences>().SetString("gone", "soon");
    Service<Preferences>().Remove("gone");
    fileFaults.Arm(1);
    // The failed write is reported by the return value, and the 3 saved before must still be there
    // in the next world.
    EXPECT_FALSE(Service<Preferences>().SetInt("count", 4));
    fileFaults.Disarm();

    NewWorld();
    EXPECT_EQ(Service<Preferences>().GetInt("count"), 3);
    EXPECT_EQ(Service<Preferences>().GetString("scene"), "Home");
    // The stored value is a text, so asking for a number gives the default of 7.
    EXPECT_EQ(Service<Preferences>().GetInt("scene", 7), 7);
    EXPECT_FALSE(Service<Preferences>().Has("gone"));

    // JSON that breaks off in the middle must not stop the start: the preferences begin empty.
    data.Write("preferences.json", R"({"count": )");
    NewWorld();
    EXPECT_FALSE(Service<Preferences>().Has("count"));
}

TEST_F(StorageTest, TheIdentifierIsNeverReplacedBecauseItCouldNotBeRead) {
    // Without an identifier from the settings the device has to make its own and keep it.
    settings.deviceId.reset();
    NewWorld();
    const std::string id = Service<Device>().Facts().uniqueId;
    EXPECT_EQ(id.size(), 36u);

    fileFaults.Arm(1);
    // A failed read must stop the start. Making a new identifier here would overwrite the stored
    // one, which the next world still finds.
    EXPECT_THROW(NewWorld(), FileError);
    fileFaults.Disarm();
    NewWorld();
    EXPECT_EQ(Service<Device>().Facts().uniqueId, id);
}

TEST_F(StorageTest, TheJournalKeepsItsNewestLinesWhole) {
    using Desktop::Journal;
    // Each line is a little longer than a twentieth of the limit, so 25 of them cannot all fit.
    // The last byte is not valid UTF-8 and must not break the recording.
    const std::string filler = std::string(Journal::MaxBytes / 20, 'x') + "\xff";
    for (int i = 0; i < 25; ++i) Service<Journal>().Record("test", "fill", {{"i", i}, {"filler", filler}});

    EXPECT_LE(std::filesystem::file_size(data.Path() + "/" + Journal::FileName), Journal::MaxBytes);
    const std::vector<std::string> lines = JournalOf("test");
    // Old lines may be dropped, but at least nine must remain, and the newest, number 24, has to
    // be the last.
    ASSERT_GE(lines.size(), 9u);
    EXPECT_THAT(lines.back().substr(0, 50), HasSubstr(R"({"service":"test","call":"fill","i":24,)"));
}

}  // namespace
