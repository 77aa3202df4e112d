#include <optional>

#include <gtest/gtest.h>

#include "engine/content/type_registry.h"
#include "framework/save/save_manager.h"
#include "tests/support/counted_store.h"
#include "tests/support/faulty_files.h"
#include "tests/support/fixed_device.h"
#include "tests/support/temp_folder.h"

namespace Orbkit {
namespace {

using Testing::FileFaults;

class Tally final : public Testing::CountedStore<Tally> {};

/// The save's own thread beside the frames, in a world with nothing else, so that the thread sanitizer can
/// watch the two.
class SaveThreadTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    SaveThreadTest() { Launch(); }
    ~SaveThreadTest() override { Quit(); }

    void Launch() {
        Quit();
        world.emplace(WorldSettings{.types = &_types});
        world->Install<Platform::Files, Testing::FaultyFiles>(data.Path(), fileFaults);
        world->Install<Platform::Device, Testing::FixedDevice>(Platform::DeviceFacts{.uniqueId = "device"});
        SaveManager::I().RegisterSaveData(Tally::I());
        SaveManager::I().Load();
    }

    void Quit() {
        if (!world) return;
        world->Quit();
        world.reset();
    }

    /// Each frame changes the record.
    void PlayFrame() {
        Tally::I().Add(1);
        world->RunFrame(FrameSeconds);
    }
    void PlaySeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame) PlayFrame();
    }
    /// Until the next periodic save begins, five seconds after the one before.
    void PlayUntilTheSaveWrites() {
        for (int frame = 0; frame < static_cast<int>(6 / FrameSeconds) && !SaveManager::I().IsWriting();
             ++frame)
            PlayFrame();
    }

    Testing::TempFolder data;
    FileFaults fileFaults;
    std::optional<World> world;

private:
    TypeRegistry _types;
};

// A slow disk holds each periodic write on the save's thread while the frames go on changing the record. Let
// go, the write goes on beside the frames, or beside a save that the game asks for at once, which waits for
// it.
TEST_F(SaveThreadTest, ThePeriodicSaveWritesOnItsThreadBesideTheFramesAndTheSavesAskedFor) {
    for (const double heldFor : {0.0, 0.5, 2.0}) {
        for (const bool isSavedAtOnce : {false, true}) {
            fileFaults.Arm(1, FileFaults::Kind::Slow);
            PlayUntilTheSaveWrites();
            ASSERT_TRUE(SaveManager::I().IsWriting()) << heldFor;
            PlaySeconds(heldFor);
            fileFaults.Disarm();
            if (isSavedAtOnce) {
                Tally::I().Add(1);
                EXPECT_TRUE(SaveManager::I().Save()) << heldFor;
            }
            PlaySeconds(0.5);
            SaveManager::I().FinishWriting();
        }
    }
    const int played = Tally::I().Count();
    EXPECT_TRUE(SaveManager::I().Save());
    Launch();
    EXPECT_EQ(Tally::I().Count(), played);
}

}  // namespace
}  // namespace Orbkit
