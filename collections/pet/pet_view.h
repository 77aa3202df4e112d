#pragma once

#include <vector>

#include "collections/pet/pet_configs.h"
#include "engine/audio/playback.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Orbkit {
class Pool;
}

namespace Qelta::Game {

class PetEmotion;
class PetItemView_Equipment;

/// The pet on its screen: it idles, sulks while hungry, catches and chews what it is fed, and wears what
/// it is given. All of it follows `PetManager`.
class PetView final : public Component {
public:
    static void Describe(Type<PetView>& type);

    /// Called by the chewing animation at the end of each loop.
    void OnEatCompleted();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppQuit() override { _isQuitting = true; }

    Task<> IdleLoop();
    Task<> SoundLoop();
    float IdleInterval() const;
    void OnPetStatusChanged(EPetStatusType status);
    void OnItemConsumed(const PetItemDataConfig& consumable);
    void PutOn(const PetItemDataConfig& equipment, bool withSound, bool withTwinkle);
    void TakeOff(const PetItemDataConfig& equipment);
    /// What a hat hides, such as the orange on the head.
    void ShowUnderHat();

    Ref<PetEmotion> _petEmotion;
    Ref<Animator> _animator;
    float _normalAnimationLoopInterval = 3;  // seconds of game time
    float _hungryAnimationLoopInterval = 3;
    float _veryHungryAnimationLoopInterval = 0.5f;
    int _eatLoopTime = 3;  // chewing loops for each portion
    Ref<Pool> _petItemDropAnimationPool;
    Ref<Pool> _petItemViewEquipmentPool;
    Ref<Pool> _spriteRendererPool;
    Ref<ParticleSystem> _twinkleEffect;
    float _twinkleEffectDuration = 2;  // seconds
    float _sfxLoopInterval = 30;       // seconds between two squeaks
    Ref<Object> _hand;
    /// Hats and glasses ride on it, so that they follow the head's nods.
    Ref<Object> _head;
    std::vector<Ref<Object>> _hiddenByHat;

    int _currentEatTime = 0;
    std::vector<Ref<PetItemView_Equipment>> _petItemViewEquipments;
    Playback _mouseAudioSource;
    float _currentTwinkleEffectDuration = 0;
    bool _isEating = false;  // the animator's flag "Eating"
    bool _isQuitting = false;
};

}  // namespace Qelta::Game
