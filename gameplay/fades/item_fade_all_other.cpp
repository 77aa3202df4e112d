/*
 * Gives items three ways to start the inherited fades: touching an area, moving inside an area,
 * and the first drop into a box. Each class subscribes in OnCreate after running the base version.
 * The moving variant also holds a looping sound and a polling task, which Enter starts and Exit
 * ends.
 */
#include "gameplay/fades/item_fade_all_other.h"

#include "engine/physics/collider.h"
#include "framework/audio/sound_so.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void ItemFadeAllOtherWhenCollide::Describe(Type<ItemFadeAllOtherWhenCollide>& type) {
    type.Base<ItemFadeOther>();
    type.Field("_areaCollide", &ItemFadeAllOtherWhenCollide::_areaCollide).Required();
    type.Requires<Collider>();
}

void ItemFadeAllOtherWhenCollide::OnCreate() {
    ItemFadeOther::OnCreate();
    Sibling<Collider>().OnEnter.Add(*this, [this](const Collider& other) {
        // Compared by object name, so another collider whose object shares the area's name counts
        // as well; the variant below compares identity.
        if (_areaCollide && other.Self().Name() == _areaCollide->Self().Name()) DoFadeTarget();
    });
}

void ItemFadeAllOtherWhenCollideNDragContinuos::Describe(
    Type<ItemFadeAllOtherWhenCollideNDragContinuos>& type) {
    type.Base<ItemFadeOther>();
    type.Field("_areaCollider", &ItemFadeAllOtherWhenCollideNDragContinuos::_areaCollider).Required();
    type.Field("_sfxWhenCollide", &ItemFadeAllOtherWhenCollideNDragContinuos::_sfxWhenCollide);
    type.Requires<Collider>();
}

void ItemFadeAllOtherWhenCollideNDragContinuos::OnCreate() {
    ItemFadeOther::OnCreate();
    Sibling<Collider>().OnEnter.Add(*this, &ItemFadeAllOtherWhenCollideNDragContinuos::Enter);
    Sibling<Collider>().OnExit.Add(*this, &ItemFadeAllOtherWhenCollideNDragContinuos::Exit);
}

void ItemFadeAllOtherWhenCollideNDragContinuos::Enter(const Collider& other) {
    if (&other != _areaCollider.Get()) return;
    if (IsEnableFadeOther() && _sfxWhenCollide) _audioSfx = _sfxWhenCollide->PlaySFX({.loop = true});
    _crCheckDragContinuous = Run(FadeWhileMoving());
}

void ItemFadeAllOtherWhenCollideNDragContinuos::Exit(const Collider& other) {
    if (&other != _areaCollider.Get()) return;
    std::exchange(_audioSfx, {}).Stop();
    // Cancelled before StopFade, or the next check could start the fade again.
    _crCheckDragContinuous.Cancel();
    StopFade();
}

Task<> ItemFadeAllOtherWhenCollideNDragContinuos::FadeWhileMoving() {
    constexpr float CheckInterval = 0.25f;

    // Starts as true, so the fade begins on entry. After that, positions 0.25 seconds apart are
    // compared: a halt shows only at a check, and an item back at the same point counts as
    // resting.
    for (bool isMoving = true;;) {
        if (isMoving) {
            DoFadeTarget();
        } else {
            StopFade();
        }
        const Vec3 before = Self().Position();
        co_await Delay(CheckInterval);
        isMoving = !SamePoint(Self().Position(), before);
    }
}

void ItemFadeAllOtherWhenDropIntoBox::Describe(Type<ItemFadeAllOtherWhenDropIntoBox>& type) {
    type.Base<ItemFadeOther>();
    type.Requires<ItemDragIntoBoxController>();
}

void ItemFadeAllOtherWhenDropIntoBox::OnCreate() {
    ItemFadeOther::OnCreate();
    auto& onDrop = Sibling<ItemDragIntoBoxController>().OnDropInsideTheBox;
    _firstDrop = onDrop.Add(*this, [this, &onDrop] {
        // Unsubscribes through the stored handle, so later drops start no fade.
        onDrop.Remove(_firstDrop);
        DoFadeTarget();
    });
}

}  // namespace Qelta::Template::Organization
