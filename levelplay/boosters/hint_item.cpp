#include "levelplay/boosters/hint_item.h"

#include <algorithm>
#include <functional>

#include "engine/draw/material.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/boxes/box_sort_by_position.h"
#include "gameplay/input/sorting_order_manager.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "gameplay/reactions/item_sort_position_when_dropped_into_box.h"
#include "levelplay/boosters/loose_item.h"
#include "levelplay/flow/general_game_manager.h"

namespace Qelta::Game {

using namespace Template::Organization;

namespace {

/// Ends the name of a bag that is listened to already.
constexpr auto WatchedMark = "HintItemRegisted";

// A shadow breathes, to stand out among the faint outlines that a level has of its own.
constexpr float ShadowLowAlpha = 0.5f;
constexpr float ShadowFadeSeconds = 0.5f;

/// A place of the item, as the item names it and as a world point.
struct Place {
    Vec3 own;
    Vec3 world;
};

Vec3 WorldOf(const ItemDragIntoBoxController& item, const BoxController& box, Vec3 place) {
    if (!item.IsRelativePosition()) return place;
    const Object* frame = item.IsAttachToTheBoxWhenDropInside() ? &box.Self() : item.Self().Parent();
    return frame ? frame->ToWorld(place) : place;
}

/// Seen from the front: depth doesn't count.
bool IsSameSpot(Vec3 a, Vec3 b) {
    return SamePoint(Vec3(Vec2(a), 0), Vec3(Vec2(b), 0));
}

/// Another item of the box lies at that world point. Items name their places each in its own frame.
bool IsHeldByAnother(const BoxController& box, const ItemDragIntoBoxController& item, Vec3 place) {
    return std::ranges::any_of(box.ItemsDragIntoBox(), [&](const auto& other) {
        return other && other.Get() != &item && other->IsInsideBox() && other->LastBox() == &box &&
               IsSameSpot(WorldOf(*other, box, other->PositionInBox()), place);
    });
}

/// Where the item stands in a row whose order is judged (0 for the first), and what orders the places there;
/// nothing when no order is asked of it.
std::optional<std::pair<size_t, std::function<float(Vec3)>>> RankOf(const ItemDragIntoBoxController& item,
                                                                    const BoxController& box) {
    const auto indexIn = [&](const auto& list) -> std::optional<size_t> {
        const auto found =
            std::ranges::find_if(list, [&](const auto& listed) { return listed.Get() == &item; });
        if (found == list.end()) return {};
        return static_cast<size_t>(found - list.begin());
    };
    if (const auto* row = box.Self().Find<BoxSortByPosition>()) {
        if (const auto index = indexIn(row->ItemsSort())) {
            const float sign = row->LeftToRight() ? 1.f : -1.f;
            return {{*index, [sign](Vec3 place) { return sign * place.x; }}};
        }
    }
    for (const auto* order : FindAllInWorld<ItemSortPositionWhenDroppedIntoBox>()) {
        if (const auto index = indexIn(order->Items())) {
            const auto sortType = order->GetSortType();
            return {{*index, [sortType](Vec3 place) {
                         return ItemSortPositionWhenDroppedIntoBox::SortKey(sortType, place);
                     }}};
        }
    }
    return {};
}

/// The item's places in a box, in the order it lists them; in a row whose order is judged, only the one that
/// the order gives it.
std::vector<Place> PlacesOf(const ItemDragIntoBoxController& item, const BoxController& box) {
    std::vector<Place> places;
    for (const Vec3 own : item.PossiblePositionsInBox()) places.push_back({own, WorldOf(item, box, own)});
    const auto rank = RankOf(item, box);
    if (!rank || rank->first >= places.size()) return places;
    // Sorted as the judge sorts, places of equal keys keeping their listed order.
    std::vector<size_t> sorted(places.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
    const auto key = [&](size_t i) { return rank->second(places[i].own); };
    std::ranges::sort(sorted,
                      [&](size_t a, size_t b) { return key(a) < key(b) || (key(a) == key(b) && a < b); });
    // Any other place would point the wrong way.
    return {places[sorted[rank->first]]};
}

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
        if (IsLoose(item->GetItemDrag()) && item->IsHintable() && FreeSpotOf(*item)) return item;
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

    const auto spot = FreeSpotOf(item);
    if (!spot) {
        item.RevertHint(/*hasReset=*/true, /*resetHintable=*/true);
        return;
    }
    PlaceShadow(item, *spot);

    // What else would fit in that box, and could be picked up now, is shown its own place.
    for (const auto& other : spot->box->ItemsDragIntoBox()) {
        auto* rival = other && other->Self().IsActiveInHierarchy() ? other->Self().Find<Hintable>() : nullptr;
        if (rival && IsLoose(*other) && rival->IsHintable()) rival->Show();
    }
}

void HintItem::PlaceShadow(Hintable& item, const Spot& spot) {
    Box& box = *spot.box;
    Object& shadow = *item.HintObject();
    shadow.SetParent(&box.Self());
    shadow.SetLocalPosition(Vec3(0));
    if (spot.place) shadow.SetPosition(Vec2(*spot.place));
    shadow.SetLocalEulerAngles(Vec3(0));
    auto& sprite = shadow.Get<SpriteRenderer>();
    sprite.SetSortingOrder(box.GetSortingOrderOfItemInBox(item.Self(), spot.own));
    sprite.SetMaterial(shadowMaterial);
    Tweens::Fade(sprite, ShadowLowAlpha, ShadowFadeSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopType::BackAndForth);
    hintBoxes.push_back(spot);

    auto listener = std::make_shared<ListenerId>();
    *listener =
        box.OnItemDropIntoSelf.Add(*this, [this, &box, listener, place = spot.place, hinted = Ref(item),
                                           ghost = Ref(shadow)](const ItemDragIntoBoxController& dropped) {
            const bool isHinted = hinted && &hinted->GetItemDrag() == &dropped;
            const bool takesThePlace =
                !place || IsSameSpot(WorldOf(dropped, box, dropped.PositionInBox()), *place);
            if (!isHinted && !takesThePlace) return;
            // Only once: by a later drop the item may show a shadow elsewhere.
            box.OnItemDropIntoSelf.Remove(*listener);
            if (ghost) ghost->SetActive(false);
            if (hinted && !isHinted) {
                hinted->RevertHint(/*hasReset=*/false, /*resetHintable=*/FreeSpotOf(*hinted).has_value());
            }
        });
}

std::optional<HintItem::Spot> HintItem::FreeSpotOf(const Hintable& item) const {
    for (const Ref<Box>& box : item.GetBoxes()) {
        if (!box || !box->Self().IsActiveInHierarchy() || box->IsClose() || box->IsAllItemInBox()) continue;
        if (auto spot = FreeSpotIn(item, *box)) return spot;
    }
    return {};
}

std::optional<HintItem::Spot> HintItem::FreeSpotIn(const Hintable& item, Box& box) const {
    const ItemDragIntoBoxController& drag = item.GetItemDrag();
    if (!drag.IsAutoSetPositionWhenInBox() || drag.PossiblePositionsInBox().empty()) {
        Spot whole{Ref(box), std::nullopt, std::nullopt};
        if (IsTaken(whole)) return {};
        return whole;
    }
    for (const Place& place : PlacesOf(drag, box)) {
        Spot spot{Ref(box), place.world, place.own};
        const bool isFree = drag.SharesPlaces() || !IsHeldByAnother(box, drag, place.world);
        if (isFree && !IsTaken(spot)) return spot;
    }
    return {};
}

bool HintItem::IsTaken(const Spot& spot) const {
    return std::ranges::any_of(hintBoxes, [&](const Spot& had) {
        if (had.box != spot.box) return false;
        return !had.place || !spot.place || IsSameSpot(*had.place, *spot.place);
    });
}

}  // namespace Qelta::Game
