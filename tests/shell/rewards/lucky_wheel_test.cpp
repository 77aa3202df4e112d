/*
 * Tests the lucky wheel in three layers: the draw that picks a prize, the spin that brings the
 * wheel to rest on its sector, and the popup that credits the prize and limits the free spin. The
 * pet manager is needed throughout because some prizes are pet food kept in its own save record.
 * Crediting is judged from the disk, since a prize must survive the app being killed.
 */
#include <cmath>

#include "collections/pet/pet_manager.h"
#include "engine/ui/button.h"
#include "framework/save/load_dictionary.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"
#include "shell/rewards/wheel/lucky_wheel_popup.h"
#include "shell/rewards/wheel/lucky_wheel_spin.h"
#include "tests/support/reward_test.h"

namespace Qelta::Game {
namespace {

using Prize = LuckyWheelItemType;

class LuckyWheelTest : public Testing::RewardTest {
protected:
    LuckyWheelTest() { StartPet(); }

    // Registers the pet manager before Load so that its record takes part in the loading, and runs
    // Init last. A relaunch needs this again.
    void StartPet() {
        Spawn(R"({"template": "templates/managers/pet_manager"})");
        SaveManager::I().RegisterSaveData(PetManager::I());
        SaveManager::I().Load();
        PetManager::I().Init();
    }

    static LuckyWheelPopup& Open() {
        return *UIManager::I().Open<LuckyWheelPopup>(Define::UIName::LUCKY_WHEEL_POPUP);
    }

    static void Press(std::string_view name) { Named(name).Get<Button>().OnClick.Raise(); }

    /// Boosters and pet food that the player has won, as a kill now would leave them.
    static int PrizesOnDisk() {
        const UserSaveData user = OnDisk();
        int food = 0;
        if (const std::string pet = SavedPet(); !pet.empty()) {
            for (const auto& item : FromJsonText<PetSaveData>(pet).ItemConsumableDatas) food += item.Amount;
        }
        return user.Hint - 5 + user.BonusTime + user.RemoveTimer + food;
    }

    static std::string SavedPet() {
        const auto records = SaveManager::LoadDictionary::Parse(SaveManager::I().LoadFromFile().value());
        return std::string(records.value().TextOf("PetManager"));
    }
};

TEST_F(LuckyWheelTest, DrawsByTheRemoteOdds) {
    const LuckyWheelPopup& popup = Open();
    // A draw on a boundary belongs to the prize below it: 50 is still Hint and 50.5 is
    // RemoveTimer, 150 is BonusTime and 150.5 is Hambuger. Both ends of the range, 0 and 1000,
    // must also give a prize.
    const std::pair<float, Prize> cases[] = {
        {0, Prize::Hint},        {50, Prize::Hint},           {50.5f, Prize::RemoveTimer},
        {150, Prize::BonusTime}, {150.5f, Prize::Hambuger},   {320.5f, Prize::Skewer},
        {490.5f, Prize::Fish},   {660.5f, Prize::Watermelon}, {830.5f, Prize::Carrot},
        {1000, Prize::Carrot},
    };
    for (const auto& [draw, prize] : cases) EXPECT_EQ(popup.PrizeAt(draw), prize) << draw;
}

TEST_F(LuckyWheelTest, RestsOnTheDrawnSectorAtAnyFrameRate) {
    Object& wheel = Spawn(R"({"name": "Wheel", "LuckyWheelSpin": {"wheelTransform": "."}})");
    auto& spin = wheel.Get<LuckyWheelSpin>();
    int completed = 0;
    spin.OnLuckyWheelSpinComplete.Add(wheel, [&] { ++completed; });
    // Includes a frame of 0.07 seconds, so that coarse steps cannot carry the wheel past its
    // target.
    for (const double frame : {1.0 / 24, 1.0 / 60, 1.0 / 144, 0.07}) {
        for (int sector = 0; sector < LuckyWheelPopup::TOTAL_ITEMS; ++sector) {
            // Aims at the middle of the sector, with clockwise as negative: sector 3 gives 3.5 *
            // -45 = -157.5, which is read back below as a turn of 157.5.
            spin.StartSpin((static_cast<float>(sector) + 0.5f) * -45);
            // The limit stops a spin that never finishes from hanging the test. At 144 frames a
            // second it still allows almost 7 seconds.
            for (int i = 0; i < 1000 && spin.GetState() != LuckyWheelSpin::State::Finished; ++i)
                world->RunFrame(frame);
            // The turn clockwise from the pointer to the sector's centre, within the few degrees of offset.
            const float turned = std::fmod(360 - wheel.LocalEulerAngles().z, 360.f);
            // The tolerance is far below the 22.5 degrees from a sector's centre to its edge, so a
            // neighbouring sector cannot pass.
            EXPECT_NEAR(turned, 45 * sector + 22.5f, 5.5f) << "sector " << sector << " at " << frame;
        }
    }
    EXPECT_EQ(completed, 4 * LuckyWheelPopup::TOTAL_ITEMS);
}

TEST_F(LuckyWheelTest, ASpinIsCreditedOnceThoughTheAppIsKilledWhileItTurns) {
    Open();
    RunSeconds(0.5);
    Press("Spin");
    // The wheel is still turning after one second, so the prize and the spin count must have been
    // saved when the button was pressed.
    RunSeconds(1);
    EXPECT_EQ(PrizesOnDisk(), 1);
    EXPECT_EQ(OnDisk().LuckyWheelSpinCount, 1);

    Relaunch();
    StartPet();
    Open();
    RunSeconds(0.5);
    EXPECT_FALSE(Named("Spin").IsActive());  // the day's free spin is gone with it
    EXPECT_TRUE(Named("WatchAd").IsActive());
    EXPECT_EQ(PrizesOnDisk(), 1);
}

TEST_F(LuckyWheelTest, TheFreeSpinComesBackAtUtcMidnightWhereverThePlayerIs) {
    setenv("TZ", "EAST-14", 1);
    const ScopeGuard restore([] { unsetenv("TZ"); });
    Time().Skip(13 * 3600 + 59 * 60);  // 23:59 UTC, the next afternoon on the player's clock
    Open();
    RunSeconds(0.5);
    Press("Spin");
    RunSeconds(6);
    EXPECT_FALSE(Named("Spin").IsActive());
    Press("Close");
    RunSeconds(0.5);

    // Two minutes later it is past 00:00 UTC, while the player's own date has not changed. Only a
    // reset by the UTC day can bring the free spin back.
    Time().Skip(120);
    Open();
    RunSeconds(0.5);
    EXPECT_TRUE(Named("Spin").IsActive());
}

}  // namespace
}  // namespace Qelta::Game
