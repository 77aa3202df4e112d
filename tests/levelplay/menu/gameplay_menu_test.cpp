/*
 * Drives the in-level menu as a player would and checks what shows: the countdown text, the
 * timer's animator state, objects that pulse, and popups. Each test starts a level, sets or adds
 * time on the TimeManager singleton or raises events the menu reacts to, and lets game time run
 * before looking. The singletons keep their state between the steps of a test, so the order of
 * presses and waits matters.
 */
#include "levelplay/menu/gameplay_menu.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "levelplay/flow/idle_manager.h"
#include "tests/support/menu_test.h"

namespace Testing {
namespace {

class GameplayMenuTest : public MenuTest {
protected:
    static constexpr auto Nothing = "{}";

    static std::string Countdown() { return std::string(Named("Timer").FindInChildren<Text>()->GetText()); }
    static std::string_view TimerLook() { return The<Animator>("Timer").CurrentState(); }
    // A pulse is recognised by its scale: any local x scale other than exactly 1 within 0.1
    // seconds counts. False means the object stayed at rest all that time.
    bool Pulses(std::string_view name) {
        return RunUntil([&] { return Named(name).LocalScale().x != 1; }, 0.1);
    }
};

TEST_F(GameplayMenuTest, ShowsWholeMinutesAndSecondsAndNeverLessThanNone) {
    StartLevel(Nothing);
    // The fraction is dropped, not rounded, so 59.5 reads 00:59. A time below zero is held at
    // 00:00.
    for (const auto& [seconds, text] :
         {std::pair{270.f, "04:30"}, {59.5f, "00:59"}, {0.f, "00:00"}, {-1.5f, "00:00"}}) {
        TimeManager::I().InitTimer(seconds);
        EXPECT_EQ(Countdown(), text);
    }
}

TEST_F(GameplayMenuTest, WarnsOnceEachTimeTheWarningTimeIsReached) {
    StartLevel(Nothing, 17);
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(Pulses("Timer"));
        // The first round falls from 17 to 15 seconds, the second from 40 to 15, which takes 25
        // and stays within the limit of 40.
        ASSERT_TRUE(RunUntil([] { return SoundsPlaying() > 0; }, 40));
        EXPECT_EQ(Countdown(), "00:15");
        EXPECT_TRUE(Pulses("Timer"));
        RunSeconds(5);
        EXPECT_EQ(SoundsPlaying(), 0);
        if (round > 0) break;
        TimeManager::I().AddTime(30);
        // About 10 seconds are left after the wait, and 30 more lift the time above the warning
        // again, so the next round must warn anew.
        EXPECT_EQ(Countdown(), "00:40");
    }

    GeneralGameManager::I().UseRemoveTime();
    TimeManager::I().AddTime(30);
    // With the timer removed, added time no longer counts: the text stays at the 10 seconds the
    // second round ended on.
    EXPECT_EQ(Countdown(), "00:10");
    EXPECT_FALSE(Pulses("Timer"));
}

TEST_F(GameplayMenuTest, TheHintPulsesWhileThePlayerIsIdle) {
    StartLevel(Nothing);
    IdleManager::OnBeginIdle.Raise();
    EXPECT_TRUE(Pulses("HintSlot"));
    IdleManager::OnEndIdle.Raise();
    EXPECT_FALSE(Pulses("HintSlot"));
    // Idling starts again so that the hint is pulsing when the state changes. Otherwise the last
    // check would hold without the change.
    IdleManager::OnBeginIdle.Raise();
    SetState(EGameState::FreeTimeBeforeWin);
    EXPECT_FALSE(Pulses("HintSlot"));
}

TEST_F(GameplayMenuTest, AFreezeHoldsTheCountdownForThirtySeconds) {
    StartLevel(Nothing);
    Press("FreezeTimer");
    // The second press comes while the first freeze runs and must not cost another item.
    Press("FreezeTimer");
    EXPECT_EQ(UserData::I().FreezeTimer(), Stock - 1);
    RunSeconds(29);
    EXPECT_EQ(Countdown(), "04:30");
    EXPECT_EQ(TimerLook(), "Frozen");
    EXPECT_THROW(Named("FreezeSnow"), std::exception);

    // 31 seconds have now passed since the freeze, 30 of them held, so the countdown has lost just
    // one.
    RunSeconds(2);
    EXPECT_EQ(Countdown(), "04:29");
    EXPECT_EQ(TimerLook(), "Normal");
    Press("FreezeTimer");
    EXPECT_EQ(UserData::I().FreezeTimer(), Stock - 2);
}

TEST_F(GameplayMenuTest, AFreezeDoesNotReachIntoTheNextLevel) {
    for (const bool isClosedBetween : {true, false}) {
        SCOPED_TRACE(isClosedBetween);
        StartLevel(Nothing);
        Press("FreezeTimer");
        auto& menu = The<GameplayMenu>("GameplayMenu");
        if (isClosedBetween) {
            menu.CloseSelf();
            Orbkit::UIManager::I().Open(Define::UIName::GAMEPLAY_MENU);
        } else {
            menu.StartLevel();
        }
        TimeManager::I().InitTimer(270);
        GeneralGameManager::I().OnGameStart.Raise();
        RunSeconds(10);
        EXPECT_EQ(TimerLook(), "Normal");
        EXPECT_THROW(Named("FreezeSnow"), std::exception);

        Press("FreezeTimer");
        // The first freeze would end 30 seconds after its press. By now at least 35 have passed,
        // while the second has run for 25, so only a leftover from the first could have resumed
        // the time.
        RunSeconds(25);
        EXPECT_TRUE(TimeManager::I().IsPaused()) << "the first freeze has ended the second";
    }
}

TEST_F(GameplayMenuTest, ThePauseButtonOnlyClicksOnceTheWorkIsDone) {
    // Gives the pause popup a minimal content built on the notice template, so that the press has
    // something to open.
    content.Write("UI/Popup/PausePopup_MRec.json", R"({"template": "UI/Popup/NoticePopup"})");
    for (const EGameState state : {EGameState::Playing, EGameState::FreeTimeBeforeWin}) {
        StartLevel(Nothing);
        SetState(state);
        Press("Pause");
        EXPECT_EQ(Orbkit::UIManager::I().IsPopupShown(), state == EGameState::Playing);
    }
}

TEST_F(GameplayMenuTest, LeavesFreeAllThatLevelsCountOn) {
    StartLevel(Nothing);
    const Rect free = The<GameplayMenu>("GameplayMenu").GetSafeAreaWorldAnchor().value();
    EXPECT_FLOAT_EQ(free.min.x, -5.4f);
    EXPECT_FLOAT_EQ(free.max.x, 5.4f);
    // Screen y grows upwards here: the free area must begin above the freeze button but no higher
    // than 400, and end below the pause button but no lower than 1700.
    EXPECT_THAT(OnScreen(free.min).y,
                testing::AllOf(testing::Gt(Named("FreezeTimer").Position().y), testing::Le(400)));
    EXPECT_THAT(OnScreen(free.max).y,
                testing::AllOf(testing::Lt(Named("Pause").Position().y), testing::Ge(1920 - 220)));
}

}  // namespace
}  // namespace Testing
