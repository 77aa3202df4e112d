/*
 * Reacts when an item touches a chosen area: with a looping sound, a vibration, or a failure event
 * raised at most once in a drag. The shared base subscribes to the contacts and passes them to the
 * reaction's Enter and Exit, which first check that the other collider belongs to the area.
 */
#include "gameplay/reactions/contact_reactions.h"

#include "engine/physics/collider.h"
#include "framework/audio/sound_so.h"
#include "framework/audio/vibration_manager.h"
#include "framework/util/game/event_triggers.h"
#include "gameplay/items/item_drag.h"

namespace Qelta::Template::Organization {

namespace {

// This mirrors ListenForContacts, which takes the hit point if there is one and the object's own
// colliders if not. With neither, no contact would be heard.
bool HearsContacts(const Component& reaction, const Ref<Game::EventTriggerCollide2D>& hitPoint) {
    return hitPoint || reaction.Self().Find<Collider>();
}

}  // namespace

void ContactReaction::ListenForContacts(Game::EventTriggerCollide2D* hitPoint, bool withExits) {
    if (hitPoint) {
        hitPoint->OnEnter.Add(*this, [this](Collider& other) { Enter(other); });
        if (withExits) hitPoint->OnExit.Add(*this, [this](Collider& other) { Exit(other); });
        return;
    }
    // Each collider reports for itself, so an item with two of them can get two Enter calls for
    // the same area. Reactions have to cope with such repeats.
    for (Collider* collider : Self().FindAll<Collider>()) {
        collider->OnEnter.Add(*this, [this](Collider& other) { Enter(other); });
        if (withExits) collider->OnExit.Add(*this, [this](Collider& other) { Exit(other); });
    }
}

bool ContactReaction::IsArea(const Collider& other, const Ref<Collider>& area) {
    // Objects are compared, not colliders, so another collider on the area's object counts as
    // well. An unset area matches nothing.
    return area && &other.Self() == &area->Self();
}

void ItemPlaySfxWhenEnterCollide::Describe(Type<ItemPlaySfxWhenEnterCollide>& type) {
    type.Field("_hitPoint", &ItemPlaySfxWhenEnterCollide::_hitPoint);
    type.Field("_areaCollide", &ItemPlaySfxWhenEnterCollide::_areaCollide).Required();
    type.Field("_sfx", &ItemPlaySfxWhenEnterCollide::_sfx);
    type.Rule("_hitPoint", "is needed on an object without a collider",
              [](const ItemPlaySfxWhenEnterCollide& item) { return HearsContacts(item, item._hitPoint); });
}

void ItemPlaySfxWhenEnterCollide::OnCreate() {
    ListenForContacts(_hitPoint.Get(), true);
}

void ItemPlaySfxWhenEnterCollide::Enter(Collider& other) {
    if (!_canPlaySfx || !IsArea(other, _areaCollide) || !_sfx) return;
    // A repeated Enter has to stop the running loop first, because the next line overwrites the
    // only handle to it.
    _sfxSource.Stop();
    _sfxSource = _sfx->PlaySFX({.loop = true});
}

void ItemPlaySfxWhenEnterCollide::Exit(Collider& other) {
    // `_canPlaySfx` is not asked here, so a loop that began before the flag was cleared still ends
    // on leaving.
    if (!IsArea(other, _areaCollide)) return;
    _sfxSource.Stop();
    _sfxSource = {};
}

void ItemPlayVibrationWhenEnterCollide::Describe(Type<ItemPlayVibrationWhenEnterCollide>& type) {
    type.Field("_hitPoint", &ItemPlayVibrationWhenEnterCollide::_hitPoint);
    type.Field("_areaCollide", &ItemPlayVibrationWhenEnterCollide::_areaCollide).Required();
    type.Rule(
        "_hitPoint", "is needed on an object without a collider",
        [](const ItemPlayVibrationWhenEnterCollide& item) { return HearsContacts(item, item._hitPoint); });
}

void ItemPlayVibrationWhenEnterCollide::OnCreate() {
    ListenForContacts(_hitPoint.Get(), true);
}

void ItemPlayVibrationWhenEnterCollide::Enter(Collider& other) {
    if (!_canPlayVibration || !IsArea(other, _areaCollide)) return;
    // Remembered for OnDestroy: the vibration manager is shared, and an item that started nothing
    // should not stop a loop there.
    _isPlaying = true;
    VibrationManager::I().Play(true, VibrationManager::EHapticType::SoftImpact);
}

void ItemPlayVibrationWhenEnterCollide::Exit(Collider& other) {
    if (!IsArea(other, _areaCollide)) return;
    _isPlaying = false;
    VibrationManager::I().StopLoopPlay();
}

// The loop would otherwise go on after its item.
void ItemPlayVibrationWhenEnterCollide::OnDestroy() {
    // While the world is quitting, the manager is not even fetched.
    if (_isPlaying && !World::Current().IsQuitting()) VibrationManager::I().StopLoopPlay();
}

void ItemCheckFailWhenCollide::Describe(Type<ItemCheckFailWhenCollide>& type) {
    type.Field("_areaCollideToCheckFail", &ItemCheckFailWhenCollide::_areaCollideToCheckFail).Required();
    type.Field("_hitPointToCheckFail", &ItemCheckFailWhenCollide::_hitPointToCheckFail);
    // The authored list goes by the name of the event `OnCollideArea`, though the member behind it
    // is `_onCollideArea`. Enter fires both, the event first.
    type.Field("OnCollideArea", &ItemCheckFailWhenCollide::_onCollideArea);
    type.Requires<ItemDrag>();
    type.Rule(
        "_hitPointToCheckFail", "is needed on an object without a collider",
        [](const ItemCheckFailWhenCollide& item) { return HearsContacts(item, item._hitPointToCheckFail); });
    type.Operation("SetEnableToCheckCollide", &ItemCheckFailWhenCollide::SetEnableToCheckCollide);
}

void ItemCheckFailWhenCollide::OnStart() {
    // Only a new drag resets the count, so three touches within one drag report a single failure.
    Sibling<ItemDrag>().OnBeginDrag.Add(*this, [this] { _countCollideOnOneDrag = 0; });
    ListenForContacts(_hitPointToCheckFail.Get(), false);
}

void ItemCheckFailWhenCollide::Enter(Collider& other) {
    if (!_isCheckCollide || _countCollideOnOneDrag > 0 || !IsArea(other, _areaCollideToCheckFail)) return;
    // Counted before the listeners run, so a contact that they cause cannot report a second time.
    _countCollideOnOneDrag = 1;
    OnCollideArea.Raise();
    _onCollideArea.Invoke();
}

}  // namespace Qelta::Template::Organization
