#include <nlohmann/json.hpp>

#include "tests/support/game_test.h"

namespace Testing {
namespace {

class FullDiskTest : public GameTest {};

TEST_F(FullDiskTest, TheGamePlaysOnWithTheDiskFullAndSavesOnceThereIsRoom) {
    for (const bool isFullAtLaunch : {false, true}) {
        SCOPED_TRACE(isFullAtLaunch ? "full from the launch on" : "full in a level");
        if (isFullAtLaunch) fileFaults.Arm(1, FileFaults::Kind::DiskFull);
        Launch();
        Play("level 3");
        Play("until state Playing");
        const int coinsBefore = Play("record UserData")["record"]["Coin"];

        // A level won, its coins credited, the app left and resumed: nothing of it reaches the disk.
        if (!isFullAtLaunch) fileFaults.Arm(1, FileFaults::Kind::DiskFull);
        Play("solve");
        Play("until view Popup/WinPopup 5");
        Play("wait 3");
        Play("tap WinPopup._continuesButton");
        Play("close-ad");
        Play("background 60");
        Play("wait 10");
        const Engine::Json won = Play("record UserData")["record"];
        EXPECT_GT(won["Coin"], coinsBefore);
        EXPECT_EQ(Play("status")["errors"], 0) << "a full disk is only warned of";

        // Room again: the next automatic save writes it all, and then the power goes, so the quit saves
        // nothing.
        EXPECT_TRUE(fileFaults.Disarm());
        Play("wait 6");
        fileFaults.Arm(1, FileFaults::Kind::PowerCut);
        session.reset();
        fileFaults.Disarm();

        Launch();
        Play("wait 2");
        const Engine::Json loaded = Play("record UserData")["record"];
        EXPECT_EQ(loaded["Coin"], won["Coin"]);
        EXPECT_EQ(loaded["LevelDatas"], won["LevelDatas"]);
        session.reset();
    }
}

}  // namespace
}  // namespace Testing
