/*
 * Draws the pet and reacts to `PetManager`. On creation it starts the idle and sound loops, copies
 * the current status and equipment, and then follows the manager's events. Feeding sets
 * `_isEating`, which holds the idle loop back until `OnEatCompleted` has counted enough rounds.
 * Equipment views come from a pool and are kept in `_petItemViewEquipments`, from which the parts
 * hidden by a hat are worked out.
 */
#include "collections/pet/pet_view.h"

#include <algorithm>

#include "collections/pet/pet_emotion.h"
#include "collections/pet/pet_item_pooled_views.h"
#include "collections/pet/pet_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "framework/audio/sound_manager.h"
#include "framework/pool/pool.h"

namespace Qelta::Game {
namespace {

// The animator's parameters.
constexpr auto PLAY = "Play";
constexpr auto STATUS = "Status";
constexpr auto WAIT_FOOD_DROP = "WaitFoodDrop";
constexpr auto EATING = "Eating";

}  // namespace

void PetView::Describe(Type<PetView>& type) {
    type.Field("_petEmotion", &PetView::_petEmotion).Required();
    type.Field("_animator", &PetView::_animator).Required();
    type.Field("_normalAnimationLoopInterval", &PetView::_normalAnimationLoopInterval);
    type.Field("_hungryAnimationLoopInterval", &PetView::_hungryAnimationLoopInterval);
    type.Field("_veryHungryAnimationLoopInterval", &PetView::_veryHungryAnimationLoopInterval);
    type.Field("_eatLoopTime", &PetView::_eatLoopTime);
    type.Field("_petItemDropAnimationPool", &PetView::_petItemDropAnimationPool).Required();
    type.Field("_petItemViewEquipmentPool", &PetView::_petItemViewEquipmentPool).Required();
    type.Field("_spriteRendererPool", &PetView::_spriteRendererPool).Required();
    type.Field("_twinkleEffect", &PetView::_twinkleEffect);
    type.Field("_twinkleEffectDuration", &PetView::_twinkleEffectDuration);
    type.Field("_sfxLoopInterval", &PetView::_sfxLoopInterval);
    type.Field("_hand", &PetView::_hand).Required();
    type.Field("_head", &PetView::_head);
    type.Field("_hiddenByHat", &PetView::_hiddenByHat);
    // Nothing in this class calls it; it is reached by this name. Without it `_isEating` would
    // stay set and the idle loop would stand still.
    type.Operation("OnEatCompleted", &PetView::OnEatCompleted);
}

void PetView::OnCreate() {
    RunTask(IdleLoop());
    RunTask(SoundLoop());
    PetManager& pet = PetManager::I();
    // The events tell only of later changes, so the present state is fetched here. What the pet
    // already wears goes on without sound or twinkle.
    OnPetStatusChanged(pet.PetStatusType());
    for (const PetItemDataConfig* equipment : pet.EquippedItemConfigs()) PutOn(*equipment, false, false);

    PetManager::OnPetStatusChanged.Add(*this, &PetView::OnPetStatusChanged);
    PetManager::OnItemConsumed.Add(*this, &PetView::OnItemConsumed);
    PetManager::OnItemEquipped.Add(
        *this, [this](const PetItemDataConfig& equipment) { PutOn(equipment, true, true); });
    PetManager::OnItemUnEquipped.Add(*this, &PetView::TakeOff);
}

float PetView::IdleInterval() const {
    switch (PetManager::I().PetStatusType()) {
        case EPetStatusType::Normal: return _normalAnimationLoopInterval;
        case EPetStatusType::Hungry: return _hungryAnimationLoopInterval;
        case EPetStatusType::VeryHungry: return _veryHungryAnimationLoopInterval;
    }
    return _normalAnimationLoopInterval;
}

Task<> PetView::IdleLoop() {
    while (true) {
        _animator->SetTrigger(PLAY);
        // The interval is read once a round, so a new status changes the pace from the next round
        // on.
        co_await Delay(IdleInterval());
        while (_isEating) co_await NextFrame();
        // Read again after the wait, as a meal may have made the pet Normal in the meantime.
        if (PetManager::I().PetStatusType() != EPetStatusType::Normal) _petEmotion->Hungry();
    }
}

Task<> PetView::SoundLoop() {
    while (true) {
        // The handle is kept so that `OnDestroy` can stop the latest sound.
        _mouseAudioSource = SoundManager::I().PlaySFX("Sfx-Mouse");
        co_await Delay(_sfxLoopInterval);
    }
}

void PetView::OnPetStatusChanged(EPetStatusType status) {
    _animator->SetInteger(STATUS, static_cast<int>(status));
    if (status == EPetStatusType::VeryHungry) SoundManager::I().PlaySFX("Sfx-Hungry");
}

void PetView::OnItemConsumed(const PetItemDataConfig& consumable) {
    _petItemDropAnimationPool->Get<PetItemDropAnimation>().Init(consumable.Icon);
    if (!_isEating) SoundManager::I().PlaySFX("Sfx-Eat");
    // Another portion during a meal starts the count again. With `_eatLoopTime` at 3 and two
    // rounds done, three more follow.
    _currentEatTime = 0;
    _animator->SetTrigger(WAIT_FOOD_DROP);
    _isEating = true;
    _animator->SetFlag(EATING, true);
}

void PetView::OnEatCompleted() {
    // With `_eatLoopTime` at 3, the first two calls return here and the third ends the meal.
    if (++_currentEatTime < _eatLoopTime) return;
    _currentEatTime = 0;
    if (PetManager::I().FeedRatio() == PetSaveData::MaxFeedRatio) _petEmotion->Happy();
    _isEating = false;
    _animator->SetFlag(EATING, false);
}

void PetView::PutOn(const PetItemDataConfig& equipment, bool withSound, bool withTwinkle) {
    auto& view = _petItemViewEquipmentPool->Get<PetItemView_Equipment>();
    Object* parent = &Self();
    if (equipment.PetItemSlotType == EPetItemSlotType::Hand) {
        parent = _hand.Get();
    } else if (_head && (equipment.PetItemSlotType == EPetItemSlotType::Hat ||
                         equipment.PetItemSlotType == EPetItemSlotType::Glasses)) {
        parent = _head.Get();
    }
    // The parent must be set before `Init`, which places the extra sprites under the same parent.
    view.Self().SetParent(parent, Keep::LocalPlace);
    view.Init(equipment, *_spriteRendererPool);
    _petItemViewEquipments.emplace_back(view);
    ShowUnderHat();
    if (withSound) SoundManager::I().PlaySFX("Sfx-Right");
    if (withTwinkle && _twinkleEffect) {
        // An effect that is already running isn't restarted; it only gets its full time again.
        if (!_twinkleEffect->IsPlaying()) _twinkleEffect->Play();
        _currentTwinkleEffectDuration = _twinkleEffectDuration;
    }
}

// Walks backwards and removes the views that show this ID. The match must be made before
// `ReturnToPool`, which clears the view's config.
void PetView::TakeOff(const PetItemDataConfig& equipment) {
    for (auto view = _petItemViewEquipments.rbegin(); view != _petItemViewEquipments.rend();) {
        if (*view && (*view)->Config() && (*view)->Config()->ID == equipment.ID) {
            // Erasing destroys the list's own reference, so a copy is needed to return the view
            // afterwards.
            Ref<PetItemView_Equipment> taken = *view;
            // A reverse iterator's `base()` lies one element further on, hence `std::next`. In A,
            // B, C with `view` at B, the erase yields C's position, which reversed stands for A,
            // so no element is skipped.
            view = decltype(view)(_petItemViewEquipments.erase(std::next(view).base()));
            taken->ReturnToPool();
        } else {
            ++view;
        }
    }
    ShowUnderHat();
}

// Works from the whole list of views, so `PutOn` and `TakeOff` must change the list before they
// call it.
void PetView::ShowUnderHat() {
    const bool wearsHat =
        std::ranges::any_of(_petItemViewEquipments, [](const Ref<PetItemView_Equipment>& view) {
            return view && view->Config() && view->Config()->PetItemSlotType == EPetItemSlotType::Hat;
        });
    for (const Ref<Object>& hidden : _hiddenByHat) {
        if (hidden) hidden->SetActive(!wearsHat);
    }
}

void PetView::OnUpdate() {
    if (!_twinkleEffect || !_twinkleEffect->IsPlaying()) return;
    // Counts down only while the effect plays; `PutOn` sets the time.
    _currentTwinkleEffectDuration -= Time().Delta();
    if (_currentTwinkleEffectDuration <= 0) _twinkleEffect->Stop();
}

void PetView::OnDestroy() {
    if (_isQuitting) return;
    // The sound could otherwise go on after the view is gone.
    _mouseAudioSource.Stop();
    _mouseAudioSource = {};
}

}  // namespace Qelta::Game
