#include "levelplay/boosters/hint_item.h"

#include <algorithm>

#include "engine/draw/material.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/sorting_order_manager.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "levelplay/flow/general_game_manager.h"

namespace Qelta::Game {

using namespace Template::Organization;

namespace {

/// Ends the name of a bag that is listened to already.
constexpr auto WatchedMark = "HintItemRegisted";

// A shadow breathes, to stand out among the faint outlines that a level has of its own.
constexpr float ShadowLowAlpha = 0.5f;
constexpr float ShadowFadeSeconds = 0.5f;

}  // namespace

void HintItem::Describe(Type<HintItem>& type) {
    type.Base<BaseItem>();
    type.Field("outlineMaterial", &HintItem::outlineMaterial).Required();
    type.Field("shadowMaterial", &HintItem::shadowMaterial).Required();
}

void HintItem::OnEnable() {
    BaseItem::OnEnable();
    WatchLevel();
    // A level may also start under a menu that is open already.
    GeneralGameManager::I().OnGameStart.WhileEnabled(*this, &HintItem::WatchLevel);
}

void HintItem::OnDisable() {
    hintBoxes.clear();
}

void HintItem::WatchLevel() {
    _sortingOrderManager = FindInWorld<SortingOrderManager>(Inactive::Include);
    for (Hintable* item : FindAllInWorld<Hintable>(Inactive::Include)) Watch(*item);
    for (auto* bag : FindAllInWorld<BagThrowItemController>(Inactive::Include)) {
        const std::string& name = bag->Self().Name();
        if (name.find(WatchedMark) != std::string::npos) continue;
        bag->Self().SetName(name + WatchedMark);
        bag->OnThrowItem.Add(*this, [this](const ItemDragIntoBoxController& item) {
            Watch(item.Self().GetOrAdd<Hintable>());
        });
    }
}

void HintItem::Watch(Hintable& item) {
    item.OnHinted.Remove(*this);
    item.OnHinted.Add(*this, &HintItem::Present);
}

HintItem::Hintable* HintItem::FindTarget() const {
    for (Hintable* item : FindAllInWorld<Hintable>()) {
        if (item->IsHintable() && FreeBoxOf(*item)) return item;
    }
    return nullptr;
}

void HintItem::Apply() {
    Hintable* item = FindTarget();
    if (!item) return;
    item->Show();
    if (item->HintObject()) Spend();
}

void HintItem::Present(Hintable& item) {
    _sortingOrderManager->SetToTopSortingOrder(item.Self());
    for (auto* sprite : item.Self().FindAllInChildren<SpriteRenderer>()) sprite->SetMaterial(outlineMaterial);
    if (!item.HintObject()) return;

    Box* box = FreeBoxOf(item);
    if (!box) {
        item.RevertHint(/*hasReset=*/true, /*resetHintable=*/true);
        return;
    }
    PlaceShadow(item, *box);

    // What else would fit there is shown its own place.
    for (const auto& other : box->ItemsDragIntoBox()) {
        auto* rival = other && other->Self().IsActiveInHierarchy() ? other->Self().Find<Hintable>() : nullptr;
        if (rival && rival->IsHintable()) rival->Show();
    }
}

void HintItem::PlaceShadow(Hintable& item, Box& box) {
    Object& shadow = *item.HintObject();
    shadow.SetParent(&box.Self());
    shadow.SetLocalPosition(Vec3(0));
    shadow.SetLocalEulerAngles(Vec3(0));
    auto& sprite = shadow.Get<SpriteRenderer>();
    sprite.SetSortingOrder(box.GetSortingOrderOfItemInBox(item.Self()));
    sprite.SetMaterial(shadowMaterial);
    Tweens::Fade(sprite, ShadowLowAlpha, ShadowFadeSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopType::BackAndForth);
    hintBoxes.emplace_back(box);

    box.OnItemDropIntoSelf.Add(*this, [this, &box, hinted = Ref(item),
                                       ghost = Ref(shadow)](const ItemDragIntoBoxController& dropped) {
        // Only the first drop: by a later one the item may show a shadow elsewhere.
        box.OnItemDropIntoSelf.Remove(*this);
        if (ghost) ghost->SetActive(false);
        if (hinted && &hinted->GetItemDrag() != &dropped) {
            hinted->RevertHint(/*hasReset=*/false, /*resetHintable=*/FreeBoxOf(*hinted) != nullptr);
        }
    });
}

HintItem::Box* HintItem::FreeBoxOf(const Hintable& item) const {
    for (const Ref<Box>& box : item.GetBoxes()) {
        if (!box || !box->Self().IsActiveInHierarchy() || box->IsClose() || box->IsAllItemInBox()) continue;
        if (std::ranges::find(hintBoxes, box) == hintBoxes.end()) return box.Get();
    }
    return nullptr;
}

}  // namespace Qelta::Game
