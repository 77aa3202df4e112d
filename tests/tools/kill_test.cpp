/*
 * Kills the running game at varied moments and checks that the next launch loads what the save
 * files held. `Run` starts shell commands in a temporary folder, `Playtest` words the command
 * line, and `SavedPlayer` decodes the save without the game's help. The kills share one data
 * folder, so each round starts from what the last one left.
 */
#include <cstdlib>
#include <filesystem>
#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/disk_files.h"
#include "tests/support/source_folder.h"
#include "tests/support/temp_folder.h"

namespace {

using nlohmann::json;

// Also the key with which `SavedPlayer` decodes the save files, so the settings and the decoding
// must use the same one.
constexpr std::string_view DeviceId = "kill-test";

/// Runs `playtest` on one data folder as a shell would.
class KillTest : public testing::Test {
protected:
    KillTest() {
        folder.Write("settings.json", fmt::format(R"({{"deviceId": "{}"}})", DeviceId));
        folder.Write("rich.play", fmt::format("wait 3\nstore UserData {0}/UserData.json\n"
                                              "store PetManager {0}/PetManager.json\n",
                                              Testing::SourceFolder() + "/tests/play/rich_save"));
        folder.Write("busy.play", "monkey 100000\n");
        folder.Write("look.play", "wait 1\nrecord UserData\nstatus\n");
    }

    // Finds `playtest` beside the test's own program, through the PATH. The parentheses make the
    // redirections cover the whole command. Each run overwrites "out" and "err", so they must be
    // read before the next. Returns -1 if the shell didn't exit normally.
    int Run(const std::string& command) {
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::string line =
            fmt::format("cd '{0}'; export PATH='{1}':$PATH TZ=UTC; ({2}) </dev/null >out 2>err",
                        folder.Path(), programs, command);
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Playtest(std::string_view script, int seed = 1) const {
        return fmt::format(
            "playtest --data-dir data --settings settings.json --clock 2026-03-02T10:00:00Z "
            "--seed {} {}",
            seed, script);
    }

    std::string Read(const std::string& file) const {
        return Platform::Desktop::DiskFiles(folder.Path()).Read(file).value_or("");
    }

    /// The player's record as the save files on the disk hold it: the main file's, or the backup's.
    json SavedPlayer() const {
        // The main file comes first. If it is missing or cut short, it doesn't parse to an object,
        // and the backup is tried.
        for (const char* name :
             {"data/Save/mwovjtpamcjaytifnhyqlbprths", "data/Save/_mwovjtpamcjaytifnhyqlbprths"}) {
            std::string bytes = Read(name);
            // XOR with the repeated device ID undoes itself. The ID has 9 characters, so byte 9 is
            // paired with its first character again.
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<char>(bytes[i] ^ DeviceId[i % DeviceId.size()]);
            // With `false`, broken text gives a discarded value instead of an exception.
            const json file = json::parse(bytes, nullptr, false);
            if (!file.is_object()) continue;
            const json& keys = file.at("_keys");
            // Keys and values are parallel arrays, and each value is itself JSON text, which is
            // why it is parsed a second time.
            for (size_t i = 0; i < keys.size(); ++i) {
                if (keys[i] == "UserData") return json::parse(file.at("_values").at(i).get<std::string>());
            }
        }
        return nullptr;
    }

    Testing::TempFolder folder;
};

TEST_F(KillTest, AGameKilledAtAnyMomentComesBackWithItsLastSave) {
    ASSERT_EQ(Run(Playtest("rich.play")), 0) << Read("err");
    // A fixed seed gives the same series of delays in each run of the test.
    std::mt19937 chance(7);
    for (int kill = 1; kill <= 8; ++kill) {
        const int milliseconds = std::uniform_int_distribution(300, 4000)(chance);
        SCOPED_TRACE(fmt::format("killed after {} ms", milliseconds));
        // `$!` is the game's process, and the last `wait` makes sure that it is gone before its
        // files are read. A delay of 1500 ms becomes "sleep 1.5". The exit code is ignored, since
        // a killed game has no success to report.
        Run(fmt::format("{} & sleep {}; kill -KILL $!; wait $!", Playtest("busy.play", kill),
                        milliseconds / 1000.0));
        // Read before the next launch, which may write the files again.
        const json saved = SavedPlayer();
        ASSERT_TRUE(saved.is_object()) << "neither save file can be read";

        ASSERT_EQ(Run(Playtest("look.play")), 0) << Read("err");
        std::istringstream answers(Read("out"));
        std::string line;
        // The script's three commands answer with one line each: the first, from `wait`, is
        // dropped, the second holds the record and the third the status.
        std::getline(answers, line);
        std::getline(answers, line);
        const json loaded = json::parse(line).at("record");
        std::getline(answers, line);
        EXPECT_EQ(json::parse(line).at("errors"), 0) << Read("err");
        EXPECT_EQ(loaded.at("DisplayName"), "Player_4242");
        for (const char* member : {"Coin", "Hint", "LevelDatas", "SpecialItem", "Cities", "Freemode"})
            EXPECT_EQ(loaded.at(member), saved.at(member)) << member;
    }
}

}  // namespace
