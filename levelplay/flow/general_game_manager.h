#pragma once

#include <functional>
#include <string>

#include "framework/singleton/observable_value.h"
#include "framework/singleton/singleton_mono.h"
#include "levelplay/flow/game_state.h"

namespace Qelta::Game {

struct PetItemDataConfig;

/// The flow of a level, from its start to a win or a loss, and the ways out of it.
class GeneralGameManager final : public SingletonMono<GeneralGameManager> {
public:
    /// In place of a level's ID: the level after the current one.
    static constexpr int NextLevel = -1;

    /// Once, at start-up, before anybody else listens to the state.
    void Init();
    /// Starts the current level, whose scene has just been loaded.
    void StartLevel();

    // Reviving. The caller then sets the state to `Playing`.

    /// Adds the time that a revive buys.
    void AddTime();
    void AddTime(int seconds);
    /// Stops the clocks for the rest of the level.
    void UseRemoveTime();

    // The ways out. Each does nothing while a transition runs. `whereToLog` names the placement of the
    // interstitial that comes first, if `hasAd` is set and the player has won enough levels.

    void BackToLevelSelection(const std::string& whereToLog, bool hasAd);
    void ReplayLevel(const std::string& whereToLog, bool hasAd);
    void GotoNextLevel(const std::string& whereToLog, bool hasAd);
    void GotoNextLevel(std::function<void()> onFinish = {}) { GotoLevel(NextLevel, std::move(onFinish)); }
    /// Unlocks the level and makes it the current one. `onFinish` runs as the transition ends.
    void GotoLevel(int levelID, std::function<void()> onFinish = {});
    /// The same, always after an interstitial.
    void GotoLevel(int levelID, const std::string& whereToLog, std::function<void()> onCloseAds);

    ObservableValue<EGameState> CurGameState{EGameState::Idle};
    /// While it is set, the countdown stands still and can't run out.
    bool RemoveTimerUsed = false;

    Event<> OnGameStart;
    /// After a win or a loss has been dealt with.
    Event<> OnGameEnd;
    Event<> OnUseRemoveTimer;

private:
    void ReactToState(EGameState state);
    void OfferMoreTime();
    void OfferMoreChances();
    /// Pauses the level for a revival, if that popup is in the content.
    void Offer(const std::string& revival);
    void WinLevel();
    void LoseLevel();
    /// After a win or a loss, once a run, to a player who has played a while and not rated the game.
    static void OfferRating();
    /// The pet's equipment that the current level gives and the pet doesn't have yet, or null.
    static const PetItemDataConfig* LevelGift();
    void OfferStartGift();
    static void GiveWinGift();
    void LeaveLevel();
    /// `goOn` runs at once if no ad is due, or none can be shown.
    void AfterInterstitial(const std::string& whereToLog, bool isDue, std::function<void()> goOn);

    int _addTimeCount = 0;  // in the current level
};

}  // namespace Qelta::Game
