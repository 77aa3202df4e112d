/*
 * Throws items out of a bag when it is tapped and hands them to the player once they land. Init
 * locks and hides the items; a tap then goes through ThrowAll or ThrowOne to Throw, which places
 * an item, starts the tween from Fly and leaves the rest to Land when that tween completes. Items
 * leave _itemsWithDropOffPos as they are thrown, so that list is what the bag still holds, and
 * once it is empty a tap does nothing. The bag can be hidden while its last items are still in
 * flight.
 */
#include "gameplay/boxes/bag_throw_item_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/game/curved_move_extensions.h"
#include "gameplay/boxes/box_collider_2d_extensions.h"
#include "gameplay/boxes/play_area.h"
#include "gameplay/input/sorting_order_manager.h"
#include "gameplay/items/item_drag_hover_animation.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {
namespace {

constexpr std::string_view IsThrow = "isThrow";

// The last step goes to scale 1 and not back to the starting scale, so a punch that replaces an
// interrupted one still ends at full size. It takes 0.15 seconds in all.
Tween Punch(Object& bag) {
    return Sequence(bag).Append(Tweens::Scale(bag, 0.8f, 0.1f)).Append(Tweens::Scale(bag, 1, 0.05f));
}

/// Removes an element by its index.
template <class T>
T Take(std::vector<T>& list, int index) {
    T taken = std::move(list[index]);
    // Later elements move down by one and keep their order. References to the element at `index`
    // or after it no longer hold what they did.
    list.erase(list.begin() + index);
    return taken;
}

// The list must not be empty, since the result is used as an index straight away.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return Random().Int(0, static_cast<int>(list.size()));
}

// Tilts by at least 10 degrees to either side, so that no item lands nearly upright. With a range
// of 35, a draw of 20 becomes 30 and -5 becomes -15, and the result stays within 45 degrees.
float RandomTilt(float range) {
    constexpr float LeastTilt = 10;
    const float drawn = Random().Range(-range, range);
    return drawn + (drawn >= 0 ? LeastTilt : -LeastTilt);
}

// Gives nothing while there is no UI manager, or while the current menu view isn't an IPlayArea; a
// cast of a null view also ends here as null.
std::optional<Rect> FindPlayArea() {
    const UIManager* ui = UIManager::Existing();
    const auto* menu = ui ? dynamic_cast<IPlayArea*>(ui->GetCurrentViewInLayer(EUILayer::Menu)) : nullptr;
    return menu ? menu->GetSafeAreaWorldAnchor() : std::nullopt;
}

}  // namespace

void BagThrowItemController::ItemsWithDropOffPos::Describe(Type<ItemsWithDropOffPos>& type) {
    using Group = ItemsWithDropOffPos;
    type.Field("DropOffPosition", &Group::DropOffPosition);
    type.Field("DropWithSlerp", &Group::DropWithSlerp);
    type.Field("CurveHeight", &Group::CurveHeight);
    type.Field("EnableRandomPosOnBox", &Group::EnableRandomPosOnBox);
    type.Field("RandomOnBox", &Group::RandomOnBox);
    type.Field("Items", &Group::Items).Required();
    // Throw fetches both components and dereferences the item without a check of its own, so it
    // relies on this rule.
    type.Rule("Items", "must each have an ItemDragIntoBoxController and a collider", [](const Group& group) {
        return std::ranges::all_of(group.Items, [](const Ref<Object>& item) {
            return item && item->Find<ItemDragIntoBoxController>() && item->Find<Collider>();
        });
    });
}

void BagThrowItemController::Describe(Type<BagThrowItemController>& type) {
    using Bag = BagThrowItemController;
    type.Field("_throwAllOnOneClick", &Bag::_throwAllOnOneClick);
    type.Field("_animator", &Bag::_animator);
    type.Field("_useHoverEffect", &Bag::_useHoverEffect);
    type.Field("_hideSelfWhenEmpty", &Bag::_hideSelfWhenEmpty);
    type.Field("_fadeToHide", &Bag::_fadeToHide);
    type.Field("_isRandomZ", &Bag::_isRandomZ);
    type.Field("_zRange", &Bag::_zRange);
    type.Field("_autoChangeSortingOrder", &Bag::_autoChangeSortingOrder);
    type.Field("_spawnPoint", &Bag::_spawnPoint);
    type.Field("_rootItem", &Bag::_rootItem);
    type.Field("_hasSpawningScale", &Bag::_hasSpawningScale);
    type.Field("_initSpawnScale", &Bag::_initSpawnScale);
    type.Field("_clickSoundSO", &Bag::_clickSoundSO);
    type.Field("_sfxSO", &Bag::_sfxSO);
    type.Field("_isRandomItemWithDropOff", &Bag::_isRandomItemWithDropOff);
    type.Field("_itemsWithDropOffPos", &Bag::_itemsWithDropOffPos);
    type.Requires<SpriteRenderer>();
}

void BagThrowItemController::OnCreate() {
    // Throw uses this manager without a null check, so the world needs one before the first tap.
    // An inactive one is found too.
    _sortingOrderManager = FindInWorld<SortingOrderManager>(Inactive::Include);
}

void BagThrowItemController::Init() {
    for (Object* item : Items()) {
        auto* drag = item->Find<ItemDragIntoBoxController>();
        if (!drag) continue;
        // The lock lasts until Land allows dragging again, so an item can't be dragged while it
        // flies.
        drag->SetCanDrag(false);
        item->SetActive(false);
    }
}

// The pointers don't own the items. Those already thrown are missing, even if they haven't landed
// yet.
std::vector<Object*> BagThrowItemController::Items() const {
    std::vector<Object*> items;
    for (const auto& group : _itemsWithDropOffPos) {
        for (const auto& item : group.Items) {
            if (item) items.push_back(item.Get());
        }
    }
    return items;
}

int BagThrowItemController::GetSortingOder() const {
    // A sorting group takes precedence over the bag's own sprite. SetSortingOrder writes to both,
    // so the two agree after it.
    const auto* group = Self().Find<SortingGroup>();
    return group ? group->SortingOrder() : Sibling<SpriteRenderer>().SortingOrder();
}

int BagThrowItemController::SetSortingOrder(int soringOrder) {
    if (auto* group = Self().Find<SortingGroup>()) group->SetSortingOrder(soringOrder);
    Sibling<SpriteRenderer>().SetSortingOrder(soringOrder);
    return soringOrder;
}

void BagThrowItemController::OnFingerTap() {
    // ThrowOne draws a group and then an item from it, and both draws need something to choose
    // from. Empty groups therefore have to go before the check for an empty bag.
    std::erase_if(_itemsWithDropOffPos, [](const auto& group) { return group.Items.empty(); });
    if (_itemsWithDropOffPos.empty()) return;

    if (_clickSoundSO) _clickSoundSO->PlaySFX();
    // The previous punch has to stop first, or two tweens would drive the bag's scale at once on
    // quick taps.
    _sequence.Kill();
    if (_animator) {
        _animator->SetTrigger(IsThrow);
    } else {
        _sequence = Punch(Self());
    }
    if (_throwAllOnOneClick) {
        ThrowAll();
    } else {
        ThrowOne();
    }
    // The list is already up to date here, because items leave it when thrown and not when they
    // land. OnClick follows, so its listeners may see a bag that is already inactive.
    if (_hideSelfWhenEmpty && _itemsWithDropOffPos.empty()) Hide();
    OnClick.Raise(*this);
}

void BagThrowItemController::ThrowAll() {
    // The member is emptied before the first throw, so whatever asks for Items() meanwhile sees an
    // empty bag. The groups live only until the loop ends, so callbacks that run later must not
    // keep a reference to them.
    for (const auto& group : std::exchange(_itemsWithDropOffPos, {})) {
        for (const auto& item : group.Items) Throw(*item, group);
    }
}

void BagThrowItemController::ThrowOne() {
    // Without the random flag the groups are used up in order, but the item within a group is
    // still drawn at random. With it, each group is equally likely whatever its size: of two
    // groups with 1 and 9 items, the single item has an even chance of coming first.
    const int index = _isRandomItemWithDropOff ? RandomIndex(_itemsWithDropOffPos) : 0;
    ItemsWithDropOffPos& group = _itemsWithDropOffPos[index];
    Throw(*Take(group.Items, RandomIndex(group.Items)), group);
    // The group goes only after Throw has read its landing settings. From here on `group` is no
    // longer valid.
    if (group.Items.empty()) Take(_itemsWithDropOffPos, index);
}

void BagThrowItemController::Throw(Object& item, const ItemsWithDropOffPos& group) {
    auto& drag = item.Get<ItemDragIntoBoxController>();
    item.SetActive(true);
    item.SetPosition((_spawnPoint ? *_spawnPoint : Self()).Position());
    _sortingOrderManager->SetToTopSortingOrder(item);
    // The bag comes second, so it is the last to be brought to the top and not the item that
    // leaves it.
    _sortingOrderManager->SetToTopSortingOrder(Self());

    const Vec3 target = ChooseTarget(group);
    // The initial position is the landing point, not the spawn point where the item is now.
    drag.SetInitialPosition(target);
    // The collider stays off during the flight, and Land turns it back on.
    item.Get<Collider>().SetEnabled(false);
    const Tween flight = Fly(item, target, group).OnComplete(*this, [this, &drag] { Land(drag); });
    // A booster can drop an item in mid-air. It lands first, or the flight would carry it out of its box.
    drag.OnPreDrop.Add(*this, [flight] { flight.Complete(); });
}

Vec3 BagThrowItemController::ChooseTarget(const ItemsWithDropOffPos& group) const {
    // The random point needs all four conditions; if one fails, the fixed drop-off position is
    // used.
    const bool isRandom = _hasSpawningScale && _animator && group.EnableRandomPosOnBox && group.RandomOnBox;
    return isRandom ? Vec3(GetRandomPointInside(*group.RandomOnBox), 0) : group.DropOffPosition;
}

// Builds one of three flights: a plain move, a move that also grows the item, or, with an
// animator, a toss timed to the bag's animation. The last takes 7/60 + 16/60 of a second, about
// 0.38, against 0.5 for the others.
Tween BagThrowItemController::Fly(Object& item, Vec3 target, const ItemsWithDropOffPos& group) {
    constexpr float PlainSeconds = 0.5f;
    constexpr float WindUpSeconds = 7 / 60.f;  // of the bag's animation, before the item shows
    constexpr float TossSeconds = 16 / 60.f;

    const Sequence flight(item);
    if (!_hasSpawningScale) return flight.Append(Tweens::Move(item, target, PlainSeconds));

    item.SetLocalScale(_initSpawnScale);
    if (!_animator) {
        return flight.Append(Tweens::Move(item, target, PlainSeconds))
            .Join(Tweens::Scale(item, 1, PlainSeconds));
    }
    // Throw has just activated the item, so it is hidden again until the wind-up is over.
    item.SetActive(false);
    return flight.Wait(WindUpSeconds)
        .Call([&item] { item.SetActive(true); })
        .Append(group.DropWithSlerp
                    ? Game::DoMoveSlerp(item, target, group.CurveHeight, TossSeconds, Ease::OutQuad)
                    : Tweens::Move(item, target, TossSeconds))
        .Join(Tweens::Scale(item, 1, TossSeconds));
}

void BagThrowItemController::Land(ItemDragIntoBoxController& item) {
    if (_isRandomZ) item.SetInitialEulerAngles({0, 0, RandomTilt(_zRange)});
    item.SetCanDrag(true);
    if (_rootItem) item.Self().SetParent(_rootItem.Get());

    // The play area is looked up at the first landing and then kept. If none was found, the next
    // landing tries again, and the item stays without the FreeInside limits.
    auto& area = _freeInsideDragModeAnchor;
    if (!area) area = FindPlayArea();
    if (area) item.SetDrag(ItemDragModeStyle::FreeInside, Vec3(area->min, 0), Vec3(area->max, 0));
    // An item can already be in a box at this point, if it was dropped there in mid-flight; it
    // gets no hover effect.
    if (_useHoverEffect && !item.IsInsideBox()) Hover(item);

    // The collider comes on only after the drag settings are complete, and listeners are told
    // last, so they get an item that is ready.
    item.Sibling<Collider>().SetEnabled(true);
    OnThrowItem.Raise(item);
}

void BagThrowItemController::Hover(ItemDragIntoBoxController& item) const {
    constexpr Vec2 AboveTheFinger{0, 1};
    item.SetPositionOffsetMode(AboveTheFinger);
    auto& hover = item.Self().GetOrAdd<ItemDragHoverAnimation>();
    // Without a known play area the hover gets no lower limit.
    if (_freeInsideDragModeAnchor) hover.SetEnableMinY(true, _freeInsideDragModeAnchor->min.y);
}

void BagThrowItemController::Hide() {
    constexpr float FadeSeconds = 0.25f;
    if (_fadeToHide) {
        auto& own = Sibling<SpriteRenderer>();
        Tweens::Fade(own, 0, FadeSeconds)
            .OnUpdate(*this,
                      [this, &own] {
                          // Each update copies the bag's whole colour, not just its alpha, to the
                          // sprites of the active parts, so they fade in step with it.
                          Self().Visit(Inactive::Skip, [&](Object& part) {
                              if (auto* sprite = part.Find<SpriteRenderer>())
                                  sprite->SetColor(own.GetColor());
                          });
                      })
            .OnComplete(*this, [this] { Self().SetActive(false); });
    } else if (hideAction) {
        hideAction(*this);
    } else {
        Self().SetActive(false);
    }
}

}  // namespace Qelta::Template::Organization
