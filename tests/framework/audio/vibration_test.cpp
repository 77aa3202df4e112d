/*
 * Drives the vibration singleton through simulated seconds and reads the result from the "haptics"
 * journal, which gains one entry per pulse. The tests cover spacing, repetition and the stored
 * on/off status.
 */
#include "framework/audio/vibration_manager.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

class VibrationTest : public Testing::WorldTest {
protected:
    size_t Pulses() const { return JournalOf("haptics").size(); }

    VibrationManager& vibration = VibrationManager::I();
};

TEST_F(VibrationTest, PulsesKeepTheirDistance) {
    // Waits add up while no pulse is given: 0.5 is too soon, 0.5 + 0.3 = 0.8 gives the first
    // pulse, and the same two steps give the second.
    const std::pair<double, size_t> waitsAndPulses[] = {{0.5, 0}, {0.3, 1}, {0.5, 1}, {0.3, 2}, {0.8, 3}};
    for (const auto& [wait, pulses] : waitsAndPulses) {
        RunSeconds(wait);
        vibration.Play();
        EXPECT_EQ(Pulses(), pulses);
    }
}

TEST_F(VibrationTest, OneRepeatRunsUntilItIsStopped) {
    RunSeconds(1);
    vibration.Play(true);
    vibration.Play(true);
    RunSeconds(2);
    EXPECT_EQ(Pulses(), 3);
    vibration.StopLoopPlay();
    RunSeconds(2);
    EXPECT_EQ(Pulses(), 3);
}

TEST_F(VibrationTest, ALoadedSwitchIsAnnouncedAndObeyed) {
    std::vector<bool> told;
    VibrationManager::OnStatusChanged.Add(vibration, [&](bool isOn) { told.push_back(isOn); });
    vibration.SetData(R"({"status":false})");
    RunSeconds(1);
    vibration.Play();
    vibration.Play(true);
    // The status is already false from the loaded data, so this neither marks the data as changed
    // nor adds to the list.
    vibration.SetStatus(false);
    EXPECT_FALSE(vibration.DataChanged());

    vibration.SetStatus(true);
    RunSeconds(2);
    EXPECT_EQ(Pulses(), 0);
    EXPECT_TRUE(vibration.DataChanged());
    EXPECT_THAT(told, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace Orbkit
