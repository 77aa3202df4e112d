#pragma once

#include <vector>

#include "gameplay/fades/fade_mode.h"
#include "gameplay/steps/state.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

class IEmotionReaction;
class IItemEnableByStep;
class ItemCheckFailWhenCollide;
class ItemFadeSelf;

/// When a modifier acts: as its step is entered, or as it is left.
BOOST_DEFINE_ENUM_CLASS(EStateMachineAction, Enter, Exit)

// Modifiers sit on a step's object, beside the step that moves the script. What they do on leaving is
// left undone when the scene or the game ends.

/// Shows and hides objects.
class Step_ItemActive final : public Game::State {
public:
    struct Item {
        static void Describe(Type<Item>& type);

        EStateMachineAction StateMachineAction = EStateMachineAction::Enter;
        bool Active = false;
        std::vector<Ref<Object>> Gameobjects;
        Asset<SoundSO> SFX;
    };

    static void Describe(Type<Step_ItemActive>& type);

private:
    void OnEnable() override { Apply(EStateMachineAction::Enter); }
    void OnStart() override;
    void OnDisable() override;
    void Apply(EStateMachineAction moment) const;

    std::vector<Item> _items;
    bool _isNextStepEnabled = false;  // moves on once, at the first visit's start
};

/// Switches behaviours on for as long as its step runs.
class Step_ItemEnable final : public Game::State {
public:
    static void Describe(Type<Step_ItemEnable>& type);

private:
    void OnCreate() override;
    void OnEnable() override { SetEnable(true); }
    void OnDisable() override;
    void SetEnable(bool isEnabled) const;

    std::vector<Ref<Object>> _items;
    std::vector<Ref<IItemEnableByStep>> _itemsEnableByStep;
};

/// Fades items in or out by themselves.
class Step_ItemFadeSelf final : public Game::State {
public:
    struct Item {
        static void Describe(Type<Item>& type);

        EStateMachineAction StateMachineAction = EStateMachineAction::Enter;
        bool ActiveBeforeFade = false;
        bool FadeOutWhenActive = false;  ///< starts from the faded-out look
        bool DeactiveAfterFade = false;
        EFadeMode FadeMode = EFadeMode::FadeIn;
        float FadeDuration = 0;  // seconds of game time
        float Delay = 0;
        std::vector<Ref<ItemFadeSelf>> ItemFadeSelfs;
    };

    static void Describe(Type<Step_ItemFadeSelf>& type);

private:
    void OnEnable() override { Apply(EStateMachineAction::Enter); }
    void OnDisable() override;
    void Apply(EStateMachineAction moment) const;

    std::vector<Item> _items;
};

/// Keeps wrong contacts from counting while its step runs, and lets them count from then on.
class Step_ItemsCheckFailWhenCollide final : public Component {
public:
    static void Describe(Type<Step_ItemsCheckFailWhenCollide>& type);

private:
    void OnEnable() override { SetChecking(false); }
    void OnDisable() override { SetChecking(true); }
    void SetChecking(bool isChecking) const;

    std::vector<Ref<ItemCheckFailWhenCollide>> _items;
};

/// Cheers as its step is left.
class Step_Emotion final : public Game::State {
public:
    static void Describe(Type<Step_Emotion>& type);

private:
    void OnDisable() override;

    Ref<IEmotionReaction> _emotionManager;
    Asset<SoundSO> _sfxRight;
};

}  // namespace Qelta::Template::Organization
