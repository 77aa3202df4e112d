/*
 * Turns a level's item placings into visual rewards, driven wholly by events. The game start event
 * leads to the level's bags, each bag reports the items it throws, and each thrown item then
 * reports its drops into a box. A drop starts a flash with particles on that item and raises a
 * counter shared by the whole level, which decides when a praise banner appears. The timed effects
 * run as tasks that outlast the event that started them, so several can overlap.
 */
#include "levelplay/effects/vfx_manager.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "framework/pool/pool.h"
#include "framework/util/delayed_invoke.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "levelplay/flow/general_game_manager.h"

namespace Qelta::Game {

using namespace Template::Organization;

namespace {

constexpr float BurstSeconds = 3;
constexpr float FlashRealSeconds = 1;
constexpr float PraiseSeconds = 2;

}  // namespace

void VFXManager::Describe(Type<VFXManager>& type) {
    type.Field("rainbowMaterial", &VFXManager::rainbowMaterial).Required();
    type.Field("snapVFX", &VFXManager::snapVFX).Required();
    type.Field("_textEffect", &VFXManager::_textEffect).Required();
    type.Field("_textEffectWords", &VFXManager::_textEffectWords);
    type.Field("_textVFXPool", &VFXManager::_textVFXPool).Required();
    type.Rule("_textEffectWords", "must have a text for each sprite",
              [](const VFXManager& vfx) { return vfx._textEffectWords.size() == vfx._textEffect.size(); });
}

void VFXManager::Init() {
    GeneralGameManager::I().OnGameStart.Add(*this, &VFXManager::WatchLevel);
}

void VFXManager::WatchLevel() {
    // Inactive bags are included, since one that is switched on later in the level must be watched
    // too.
    for (auto* bag : FindAllInWorld<BagThrowItemController>(Inactive::Include)) {
        bag->OnThrowItem.Add(*this, &VFXManager::Watch);
    }
    // Starting from zero lets every level begin with the first praise again.
    _itemSnappedCounter = 0;
}

void VFXManager::Watch(ItemDragIntoBoxController& item) {
    // It remembers the item's own material, for the end of the flash.
    auto& hintable = item.Self().GetOrAdd<ItemDragHintableController>();
    item.OnDropInsideTheBox.Add(*this, [this, &hintable] { RunTask(Burst(hintable)); });
    item.OnDropInsideTheBox.Add(*this, &VFXManager::CountPlacing);
}

Task<> VFXManager::Burst(Ref<ItemDragHintableController> item) {
    const Ref burst(snapVFX.Instantiate());
    burst->EmitFrom(item->GetSpriteRenderer());
    burst->Play();
    // The sparks are destroyed three seconds after they start, though `Burst` stops them after
    // one, so those already emitted have time to die out.
    InvokeDelay(*this, BurstSeconds, [burst] {
        if (burst) burst->Self().Destroy();
    });
    item->GetSpriteRenderer().SetMaterial(rainbowMaterial);

    co_await DelayRealtime(FlashRealSeconds);
    // Both references are tested again because either object may have been destroyed during the
    // wait.
    if (burst) burst->Stop();
    if (item) item->Reset();
}

void VFXManager::CountPlacing() {
    if (++_itemSnappedCounter % K_FACTOR_TO_SHOW_TEXT_EFFECTS != 0) return;
    // Placings 3, 6 and 9 give 1, 2 and 3, thus ranks 0, 1 and 2. With three sprites, placing 12
    // gives 4, which is capped to 3, and rank 2 repeats.
    const auto praises = static_cast<size_t>(_itemSnappedCounter / K_FACTOR_TO_SHOW_TEXT_EFFECTS);
    RunTask(Praise(std::min(praises, _textEffect.size()) - 1));
}

Task<> VFXManager::Praise(size_t rank) {
    const Ref praise(_textVFXPool->Get<PooledObject>());
    Object& banner = praise->Self();
    // A pooled banner may still show an earlier praise, so sprite and words are set on each use.
    if (auto* sprite = banner.FindInChildren<SpriteRenderer>()) sprite->SetSprite(_textEffect[rank]);
    if (auto* words = banner.FindInChildren<Text>()) words->SetKey(_textEffectWords[rank]);
    if (const Camera* camera = Camera::Main()) banner.SetPosition(Vec3(Vec2(camera->Self().Position()), 0));

    co_await Delay(PraiseSeconds);
    _textVFXPool->ReturnToPool(*praise);
}

}  // namespace Qelta::Game
