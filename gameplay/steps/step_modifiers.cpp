/*
 * Carries out the side effects that go along with a step: showing objects, switching behaviours,
 * fading items, holding back contact checks, and cheering. Step_ItemActive and Step_ItemFadeSelf
 * send both entering and leaving through one Apply, which runs just the entries set for that
 * moment. The on/off modifiers instead call one setter with opposite values. Those built on State
 * ask IsTornDown before they act on leaving, so a closing scene isn't changed. Unset references in
 * the lists are passed over.
 */
#include "gameplay/steps/step_modifiers.h"

#include <algorithm>

#include "framework/audio/sound_so.h"
#include "gameplay/fades/item_fade_self.h"
#include "gameplay/input/item_roles.h"
#include "gameplay/reactions/contact_reactions.h"
#include "gameplay/steps/emotion_reaction.h"

namespace Qelta::Template::Organization {

void Step_ItemActive::Item::Describe(Type<Item>& type) {
    type.Field("StateMachineAction", &Item::StateMachineAction);
    type.Field("Active", &Item::Active);
    type.Field("Gameobjects", &Item::Gameobjects);
    type.Field("SFX", &Item::SFX);
}

void Step_ItemActive::Describe(Type<Step_ItemActive>& type) {
    type.Base<State>();
    type.Field("_items", &Step_ItemActive::_items);
    type.Field("_isNextStepEnabled", &Step_ItemActive::_isNextStepEnabled);
}

void Step_ItemActive::OnStart() {
    if (_isNextStepEnabled) Finish();
}

void Step_ItemActive::OnDisable() {
    if (!IsTornDown()) Apply(EStateMachineAction::Exit);
}

// Entries run in list order, so if two for the same moment name one object, the later one decides
// whether it ends up active.
void Step_ItemActive::Apply(EStateMachineAction moment) const {
    for (const Item& item : _items) {
        if (item.StateMachineAction != moment) continue;
        for (const Ref<Object>& object : item.Gameobjects) {
            if (object) object->SetActive(item.Active);
        }
        // Outside the object loop: one sound for an entry however many objects it names, and also
        // when it names none.
        if (item.SFX) item.SFX->PlaySFX();
    }
}

void Step_ItemEnable::Describe(Type<Step_ItemEnable>& type) {
    type.Base<State>();
    type.Field("_items", &Step_ItemEnable::_items).Required();
    type.Rule("_items", "names an object with nothing that a step switches", [](const Step_ItemEnable& step) {
        // An unset reference passes; the rule is broken by an object that is set but has no
        // IItemEnableByStep.
        return std::ranges::all_of(
            step._items, [](const Ref<Object>& item) { return !item || item->Find<IItemEnableByStep>(); });
    });
}

// Gathers the behaviours once, so that SetEnable needn't search at each visit. One added to an
// object later isn't switched. An object listed twice has its behaviours gathered twice, which
// just repeats the same call.
void Step_ItemEnable::OnCreate() {
    for (const Ref<Object>& item : _items) {
        if (!item) continue;
        for (IItemEnableByStep* behaviour : item->FindAll<IItemEnableByStep>()) {
            _itemsEnableByStep.emplace_back(*behaviour);
        }
    }
}

void Step_ItemEnable::OnDisable() {
    if (!IsTornDown()) SetEnable(false);
}

void Step_ItemEnable::SetEnable(bool isEnabled) const {
    for (const Ref<IItemEnableByStep>& behaviour : _itemsEnableByStep) {
        if (behaviour) behaviour->SetEnable(isEnabled);
    }
}

void Step_ItemFadeSelf::Item::Describe(Type<Item>& type) {
    type.Field("StateMachineAction", &Item::StateMachineAction);
    type.Field("ActiveBeforeFade", &Item::ActiveBeforeFade);
    type.Field("FadeOutWhenActive", &Item::FadeOutWhenActive);
    type.Field("DeactiveAfterFade", &Item::DeactiveAfterFade);
    type.Field("FadeMode", &Item::FadeMode);
    type.Field("FadeDuration", &Item::FadeDuration);
    type.Field("Delay", &Item::Delay);
    type.Field("ItemFadeSelfs", &Item::ItemFadeSelfs).Required();
}

void Step_ItemFadeSelf::Describe(Type<Step_ItemFadeSelf>& type) {
    type.Base<State>();
    type.Field("_items", &Step_ItemFadeSelf::_items);
}

void Step_ItemFadeSelf::OnDisable() {
    if (!IsTornDown()) Apply(EStateMachineAction::Exit);
}

void Step_ItemFadeSelf::Apply(EStateMachineAction moment) const {
    for (const Item& item : _items) {
        if (item.StateMachineAction != moment) continue;
        for (const Ref<ItemFadeSelf>& fade : item.ItemFadeSelfs) {
            if (!fade) continue;
            // Activation and the jump to the faded-out look come before FadeSelf, so that the fade
            // starts from them.
            if (item.ActiveBeforeFade) fade->Self().SetActive(true);
            if (item.FadeOutWhenActive) fade->ForceFadeOut();
            std::function<void()> onCompleted;
            if (item.DeactiveAfterFade) {
                // Runs when the fade completes, after this loop has moved on, so it holds its own
                // copy of the reference and tests it again in case the item is gone by then.
                onCompleted = [fade] {
                    if (fade) fade->Self().SetActive(false);
                };
            }
            fade->FadeSelf(item.FadeMode, item.FadeDuration, item.Delay, std::move(onCompleted));
        }
    }
}

void Step_ItemsCheckFailWhenCollide::Describe(Type<Step_ItemsCheckFailWhenCollide>& type) {
    type.Field("_items", &Step_ItemsCheckFailWhenCollide::_items).Required();
}

// Sets the same value on all items and doesn't remember what they had before, so leaving the step
// turns checking on even for an item that had it off.
void Step_ItemsCheckFailWhenCollide::SetChecking(bool isChecking) const {
    for (const Ref<ItemCheckFailWhenCollide>& item : _items) {
        if (item) item->SetEnableToCheckCollide(isChecking);
    }
}

void Step_Emotion::Describe(Type<Step_Emotion>& type) {
    type.Base<State>();
    type.Field("_emotionManager", &Step_Emotion::_emotionManager);
    type.Field("_sfxRight", &Step_Emotion::_sfxRight).Required();
}

void Step_Emotion::OnDisable() {
    if (IsTornDown()) return;
    if (_sfxRight) _sfxRight->PlaySFX();
    if (_emotionManager) _emotionManager->Right();
}

}  // namespace Qelta::Template::Organization
