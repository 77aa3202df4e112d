#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/tween/tween.h"
#include "framework/ui/base_ui_view.h"
#include "gameplay/boxes/play_area.h"
#include "levelplay/boosters/item_type.h"
#include "levelplay/flow/game_state.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Qelta::Game {

class FreezeTimerItem;

/// The view over every level: the countdown, the pause button and the three boosters. One instance serves
/// all levels. It is created with its boosters, so they must be registered first.
class GameplayMenu final : public BaseUIView, public Template::Organization::IPlayArea {
public:
    // The triggers of the countdown's animator.
    static constexpr std::string_view IsFreeze = "isFreeze";
    static constexpr std::string_view UnFreeze = "unFreeze";

    static void Describe(Type<GameplayMenu>& type);

    void OnOpen(const ViewParam& param) override;
    /// Clears what the last level has left. Opening does it too.
    void StartLevel();
    /// Above the boosters and below the pause button.
    std::optional<Rect> GetSafeAreaWorldAnchor() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CreateBoosters();
    Object* SlotOf(ItemType type) const;
    void OnPauseButtonClick();
    void ReactToState(EGameState state);
    void ShowCountdown();
    Task<> FlySnowToCountdown();

    void StartHintAnimation();
    void StopHintAnimation();
    void StartClockAnimation();
    void StopClockAnimation();

    Ref<Button> _pauseButton;
    Ref<Object> _pnlTimer;
    Ref<Text> _countdownText;
    std::vector<Ref<Object>> itemSlots;  // in the order of `ItemType`
    Ref<Animator> _timerAnimator;
    Ref<Image> _warningGlow;  // pulses with the clock
    TemplateOf<Object> _freezeTimerSnowVFX;

    Tween _hintSequence;
    Tween _clockSequence;
    Ref<FreezeTimerItem> _freezeTimerItem;
    Playback _freezeTimerAudioSource;
};

}  // namespace Qelta::Game
