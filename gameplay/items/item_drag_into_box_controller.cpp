/*
 * Settles a dropped item. Drop_HandleTransform first makes a plan: a box under the drop point, a
 * place in it and the consent of HookCanDropIntoBox. Enter then carries it out, or DropOutside
 * runs if a part is lacking. BoxToEnterAt asks for the same plan without acting on it, so it
 * follows the rules of a real drop. A pick-up clears _isInBox, and a drop updates it before
 * raising its event, so listeners read the decided state while tweens may still be running.
 */
#include "gameplay/items/item_drag_into_box_controller.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/util/delayed_invoke.h"
#include "framework/util/game/raycast_helper.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/sorting_order_manager.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"

namespace Qelta::Template::Organization {

void ItemDragIntoBoxController::Describe(Type<ItemDragIntoBoxController>& type) {
    using Item = ItemDragIntoBoxController;
    type.Base<ItemDragSortingOrder>();
    type.Field("_initialBox", &Item::_initialBox);
    type.Field("_box", &Item::_box);
    type.Field("_boxes", &Item::_boxes);
    type.Field("_changeSortingOrderWhenDragging", &Item::_changeSortingOrderWhenDragging);
    type.Field("_backDeformToInitialWhenDropIntoBox", &Item::_backDeformToInitialWhenDropIntoBox);
    type.Field("_canBackPositionAfterDropIntoBox", &Item::_canBackPositionAfterDropIntoBox);
    type.Field("_canDeformWhenDropIntoBox", &Item::_canDeformWhenDropIntoBox);
    type.Field("_deformWhenDropIntoBox", &Item::_deformWhenDropIntoBox);
    type.Field("_attachToTheBoxWhenDropInside", &Item::_attachToTheBoxWhenDropInside);
    type.Field("_disableDragWhenDroppedToTheBox", &Item::_disableDragWhenDroppedToTheBox);
    type.Field("_disableColliderWhenDroppedToTheBox", &Item::_disableColliderWhenDroppedToTheBox);
    type.Field("_hideWhenDroppedToTheBox", &Item::_hideWhenDroppedToTheBox);
    type.Field("_delayHideWhenDroppedToTheBox", &Item::_delayHideWhenDroppedToTheBox);
    type.Field("_autoSetPositionWhenInBox", &Item::_autoSetPositionWhenInBox);
    type.Field("_offsetPositionInBox", &Item::_offsetPositionInBox);
    type.Field("_canDropDupplicatePosition", &Item::_canDropDupplicatePosition);
    type.Field("_notDropIntoBoxWhenDupplicatePosition", &Item::_notDropIntoBoxWhenDupplicatePosition);
    type.Field("_isSnapPositionByOrder", &Item::_isSnapPositionByOrder);
    type.Field("_isRelativePosition", &Item::_isRelativePosition);
    type.Field("_possiblePositionsInBox", &Item::_possiblePositionsInBox);
    type.Field("_haveAnimWhenDropIntoTheBox", &Item::_haveAnimWhenDropIntoTheBox);
    type.Field("_immediatelyEulerRotationWhenDropIntoBox", &Item::_immediatelyEulerRotationWhenDropIntoBox);
    type.Field("_eulerAnglesDropIntoTheBoxByPosition", &Item::_eulerAnglesDropIntoTheBoxByPosition);
    type.Field("_eulerAnglesDropIntoTheBox", &Item::_eulerAnglesDropIntoTheBox);
    type.Field("_scaleDropIntoTheBox", &Item::_scaleDropIntoTheBox);
    type.Field("_sfxWhenDropIntoBox", &Item::_sfxWhenDropIntoBox);
    type.Field("_changeSortingOrderWhenDropOutsideTheBox", &Item::_changeSortingOrderWhenDropOutsideTheBox);
    type.Field("_defaultSfxWhenDropIntoBoxID", &Item::_defaultSfxWhenDropIntoBoxID);
    type.Field("_canBackPositionWhenDropOutsideTheBox", &Item::_canBackPositionWhenDropOutsideTheBox);
    type.Field("_sfxWhenDropOutsideBox", &Item::_sfxWhenDropOutsideBox);
    type.Field("_lastBox", &Item::_lastBox);
    type.Field("_isInBoxInAwake", &Item::_isInBoxInAwake);
    type.Field("CanDropIntoBox", &Item::CanDropIntoBox);
    // Litter that is only ever thrown away has nowhere to go.
    type.Rule("_box", "or _boxes must name a box, unless the item is thrown away when dropped outside one",
              [](const Item& item) {
                  return item._box || !item._boxes.empty() ||
                         item.Self().Find<ItemThrowWhenDropOutsideTheBox>();
              });
    type.Rule("_deformWhenDropIntoBox", "is needed with _canDeformWhenDropIntoBox", [](const Item& item) {
        return !item._canDeformWhenDropIntoBox || item._deformWhenDropIntoBox;
    });

    type.Operation("Reset", &Item::Reset);
    type.Operation("ResetIsInBox", &Item::ResetIsInBox);
    type.Operation("SetDeformSprite", &Item::SetDeformSprite);
    type.Operation("AddPossiblePositionInBox", &Item::AddPossiblePositionInBox);
    type.Operation("AddLocalPossiblePositionInBox", &Item::AddLocalPossiblePositionInBox);
}

void ItemDragIntoBoxController::OnCreate() {
    ItemDrag::OnCreate();
    _sortingOrderManager = FindInWorld<SortingOrderManager>(Inactive::Include);
    _isInBox = _isInBoxInAwake;
    if (_isInBox) _positionInBox = PositionAmongPlaces();
    // An item that took on its box's sprite gets its first one back when it is picked up, unless
    // _canDeformBeginDrag is set.
    _hookBeginDragEnd.Add(*this, [this] {
        if (_canDeformWhenDropIntoBox && !_canDeformBeginDrag) SetDefaultInitSprite();
    });
}

void ItemDragIntoBoxController::OnStart() {
    _sortingOrderWhenDropOutsideTheBox = SpriteOrder();
}

const ItemDragIntoBoxController::BoxList& ItemDragIntoBoxController::Boxes() const {
    // _box is put in on reading, so it comes back after SetBoxes or Reset has replaced or emptied
    // the list: with C as _box, {A, B} becomes {C, A, B}. Read the list through here rather than
    // from _boxes, which may still lack it.
    if (_box && std::ranges::find(_boxes, _box) == _boxes.end()) _boxes.insert(_boxes.begin(), _box);
    return _boxes;
}

BoxController* ItemDragIntoBoxController::Box() const {
    return Boxes().empty() ? nullptr : _boxes.front().Get();
}

bool ItemDragIntoBoxController::HasBox(const BoxController& box) const {
    return std::ranges::any_of(Boxes(), [&](const auto& own) { return own.Get() == &box; });
}

bool ItemDragIntoBoxController::HasOpenBox() const {
    return std::ranges::any_of(Boxes(), [](const auto& box) { return box && box->IsOpen(); });
}

void ItemDragIntoBoxController::SetBox(BoxController* box) {
    _box = box;
    Boxes();
}

void ItemDragIntoBoxController::SetPossiblePositionInBox(std::vector<Vec3> possiblePositions,
                                                         bool isRelativePosition) {
    _possiblePositionsInBox = std::move(possiblePositions);
    _isRelativePosition = isRelativePosition;
}

void ItemDragIntoBoxController::Reset() {
    _boxes.clear();
    if (_isInBoxInAwake) _positionInBox = PositionAmongPlaces();
    _isInBox = false;
    _canDropDupplicatePosition = true;
}

bool ItemDragIntoBoxController::CanDrag() const {
    return ItemDrag::CanDrag() && (!_isInBox || HasOpenBox());
}

void ItemDragIntoBoxController::BeginDrag(Vec3 mouseWorldPosition) {
    // Cleared before the base raises its pick-up events, so their listeners already find the item
    // outside its box.
    _isInBox = false;
    // Caught on its way back from beyond the screen, it must not make its home out there.
    if (!_canBackPositionWhenDropOutsideTheBox && !IsGoingHome()) SetInitialPosition(Self().Position());
    ItemDrag::BeginDrag(mouseWorldPosition);
}

void ItemDragIntoBoxController::Drop_HandleTransform(Vec3 screenPosition) {
    if (const auto entry = PlanEntry(screenPosition)) {
        Enter(*entry->box, entry->place);
    } else {
        DropOutside();
    }
}

BoxController* ItemDragIntoBoxController::BoxToEnterAt(Vec3 screenPosition) {
    const auto entry = PlanEntry(screenPosition);
    return entry ? entry->box : nullptr;
}

std::optional<ItemDragIntoBoxController::Entry> ItemDragIntoBoxController::PlanEntry(Vec3 screenPosition) {
    BoxController* box = CanDropIntoBox ? FindBoxAt(screenPosition) : nullptr;
    if (!box) return {};
    const auto place = ChoosePlace(*box);
    // Asked last, with the place that the item would take, and only once a box and a place have
    // been found.
    if (!place || !HookCanDropIntoBox.Allow(*this, *place)) return {};
    return Entry{box, *place};
}

/// The nearest of its open boxes among the colliders of the highest priority under the point.
BoxController* ItemDragIntoBoxController::FindBoxAt(Vec2 screenPosition) const {
    const Camera* camera = Camera::Main();
    if (!camera || !Box()) return nullptr;
    const auto hits =
        Physics().OverlapPoint(Game::RaycastHelper::RayOrigin(*camera, screenPosition),
                               LayerMask::Of(Box()->Self().GetLayer()), Game::RaycastHelper::RaycastHit2Ds());

    // The item's own collider can lie under the drop point too. If it counted, it could set the
    // top priority and hide the box beneath it.
    const auto isOwn = [&](const RaycastHit& hit) { return &hit.collider->Self() == &Self(); };
    // The top priority is taken over all other hits, boxes or not: with another object at 5 and
    // the box at 3, the top is 5 and the box is passed over. With no other hit, the second loop
    // finds nothing and the result is null.
    int topPriority = std::numeric_limits<int>::min();
    for (const RaycastHit& hit : hits) {
        if (!isOwn(hit)) topPriority = std::max(topPriority, hit.collider->Priority());
    }

    const auto distanceTo = [&](const BoxController& box) {
        // Measured from the item itself, not from the drop point, and without depth, so a
        // difference in z doesn't matter.
        return glm::distance(Vec2(box.Self().Position()), Vec2(Self().Position()));
    };
    BoxController* nearest = nullptr;
    for (const RaycastHit& hit : hits) {
        if (isOwn(hit) || hit.collider->Priority() != topPriority) continue;
        auto* box = hit.collider->Self().Find<BoxController>();
        if (!box || !box->IsOpen() || !HasBox(*box)) continue;
        if (!nearest || distanceTo(*box) < distanceTo(*nearest)) nearest = box;
    }
    return nearest;
}

/// Empty if the item insists on a place that is taken. Where there is no place to choose, it is zero.
std::optional<Vec3> ItemDragIntoBoxController::ChoosePlace(const BoxController& box) const {
    if (!_autoSetPositionWhenInBox) return Self().Position();

    const auto isTaken = [&](Vec3 place) {
        const ItemDragIntoBoxController* holder = box.GetItemInsideBoxInPosition(place);
        // A place that this item holds itself counts as free, so it can settle there again.
        return holder && holder != this;
    };
    // There are three ways to choose. Take places at x 0 and 2, the item at 0.5 and another item
    // holding 0. Sharing places gives 0. With only _notDropIntoBoxWhenDupplicatePosition the
    // choice is also 0, but it is refused below and the drop becomes one outside. With neither
    // flag, taken places are skipped, which gives 2.
    const bool wantsNearestOfAll = _canDropDupplicatePosition || _notDropIntoBoxWhenDupplicatePosition;
    const Vec3 here = PositionAmongPlaces();
    std::optional<Vec3> nearest;
    for (const Vec3 place : _possiblePositionsInBox) {
        if (!wantsNearestOfAll) {
            if (isTaken(place)) continue;
            // The list's order decides here: the first free place wins, however far away it is.
            // The other two ways don't look at this flag.
            if (_isSnapPositionByOrder) return place;
        }
        if (!nearest || glm::distance(place, here) < glm::distance(*nearest, here)) nearest = place;
    }

    const Vec3 place = nearest.value_or(Vec3(0));
    if (_notDropIntoBoxWhenDupplicatePosition && !_canDropDupplicatePosition && isTaken(place)) return {};
    return place;
}

Vec3 ItemDragIntoBoxController::PositionAmongPlaces() const {
    return _isRelativePosition ? Self().LocalPosition() : Self().Position();
}

void ItemDragIntoBoxController::Enter(BoxController& box, Vec3 place) {
    if (_attachToTheBoxWhenDropInside) {
        // The parent is set before the move starts, because a local place is measured in the
        // parent's frame.
        Self().SetParent(&box.Self());
        // The box may itself be a draggable item, whose list of sprites must then take in the
        // newcomer's.
        if (auto* carrier = box.Self().Find<ItemDragIntoBoxController>()) carrier->RefreshSpritesInChild();
    }
    if (_disableDragWhenDroppedToTheBox) SetCanDrag(false);
    if (_disableColliderWhenDroppedToTheBox) {
        for (Collider* collider : Self().FindAll<Collider>()) collider->SetEnabled(false);
    }

    if (_canBackPositionAfterDropIntoBox) {
        // DropOutside clears _isInBox and raises OnDropOutsideTheBox, so _isInBox has to be set
        // after this branch. Such a drop raises both the outside and the inside event.
        DropOutside();
    } else if (_autoSetPositionWhenInBox) {
        MoveIntoPlace(box, place);
    } else {
        // Nothing moves here, so the order is taken at once; MoveIntoPlace takes it when its move
        // is over.
        TakeOrderIn(box, std::nullopt);
    }

    if (_haveAnimWhenDropIntoTheBox) {
        TurnIntoPlace(place);
        ScaleIntoPlace();
    } else {
        PlayDropSound();
    }
    if (_backDeformToInitialWhenDropIntoBox) SetDefaultInitSprite();
    // Comes after the line above, so the box's sprite is the one that stays if both flags are set.
    if (_canDeformWhenDropIntoBox) ShowDeform(_deformWhenDropIntoBox);

    _isInBox = true;
    _lastBox = box;
    OnDropInsideTheBox.Raise(*this, box);
    if (_hideWhenDroppedToTheBox) {
        InvokeDelay(*this, _delayHideWhenDroppedToTheBox, [this] { Self().SetActive(false); });
    }
}

void ItemDragIntoBoxController::MoveIntoPlace(BoxController& box, Vec3 place) {
    const Vec3 end = place + _offsetPositionInBox;
    BeginMove(_isRelativePosition ? Tweens::LocalMove(Self(), end, SecondsDelayToAutoPos())
                                  : Tweens::Move(Self(), end, SecondsDelayToAutoPos()))
        .OnComplete(*this, [this, entered = Ref(box), place] {
            // The box may be destroyed during the move, so the callback holds a Ref and tests it
            // first.
            if (entered) TakeOrderIn(*entered, place);
        });
    // Set as the move starts, and without the offset: a place of (2, 0, 0) with an offset of (0,
    // 0.1, 0) moves the item to (2, 0.1, 0) but records (2, 0, 0), which can still be matched with
    // the listed places.
    _positionInBox = place;
}

void ItemDragIntoBoxController::TakeOrderIn(const BoxController& box, std::optional<Vec3> place) {
    _sortingOrderManager->SetSortingOrder(Self(), box.GetSortingOrderOfItemInBox(Self(), place));
}

void ItemDragIntoBoxController::TurnIntoPlace(Vec3 place) {
    const auto& places = _possiblePositionsInBox;
    // An exact comparison works because ChoosePlace hands back a copy of a listed place. The
    // angles by place count only if there is one for each place: with three places and two angles,
    // every place uses _eulerAnglesDropIntoTheBox.
    const auto found = std::ranges::find(places, place);
    const bool isByPlace =
        found != places.end() && _eulerAnglesDropIntoTheBoxByPosition.size() == places.size();
    const Vec3 angles =
        isByPlace ? _eulerAnglesDropIntoTheBoxByPosition[found - places.begin()] : _eulerAnglesDropIntoTheBox;

    // Both tweens would turn the same object, so the pick-up's has to end first.
    _pickUpTurn.Kill();
    const Tween turn = _isRelativePosition ? Tweens::LocalRotate(Self(), angles, TWEEN_DURATION)
                                           : Tweens::Rotate(Self(), angles, TWEEN_DURATION);
    if (isByPlace && _immediatelyEulerRotationWhenDropIntoBox) turn.Complete();
}

void ItemDragIntoBoxController::ScaleIntoPlace() {
    constexpr float SquashDepth = 0.08f;
    constexpr float SquashSeconds = TWEEN_DURATION * 0.75f;

    // A target of zero can't take the squash below, which would pass through -0.08. The item
    // shrinks away instead, and the sound doesn't wait for the end.
    if (SamePoint(_scaleDropIntoTheBox, Vec3(0))) {
        PlayDropSound();
        Tweens::Scale(Self(), 0, TWEEN_DURATION);
        return;
    }
    // For a target of 1 the scale goes to 0.92 in 0.1875 seconds and back to 1 in 0.0625. Together
    // that is TWEEN_DURATION, as long as the move into place, so the sound comes as the item
    // arrives.
    Sequence(Self())
        .Append(Tweens::Scale(Self(), _scaleDropIntoTheBox - SquashDepth, SquashSeconds))
        .Append(Tweens::Scale(Self(), _scaleDropIntoTheBox, TWEEN_DURATION - SquashSeconds))
        .OnComplete(*this, &ItemDragIntoBoxController::PlayDropSound);
}

void ItemDragIntoBoxController::PlayDropSound() const {
    if (_sfxWhenDropIntoBox) {
        _sfxWhenDropIntoBox->PlaySFX();
    } else {
        SoundManager::I().PlaySFX(_defaultSfxWhenDropIntoBoxID);
    }
}

void ItemDragIntoBoxController::DropOutside() {
    if (_canBackPositionWhenDropOutsideTheBox) GoHome();
    UndoPickUpLook();
    if (_initialBox && _initialBox->IsClose()) {
        // One below the closed box, so that the item lies behind it: a box at 10 puts the item at
        // 9. The order set further down replaces this one if
        // _changeSortingOrderWhenDropOutsideTheBox is on.
        _sortingOrderManager->SetSortingOrder(Self(), _initialBox->GetBoxSortingOrder() - 1);
        _lastBox = _initialBox;
    }
    if (_sfxWhenDropOutsideBox) _sfxWhenDropOutsideBox->PlaySFX();
    if (_changeSortingOrderWhenDropOutsideTheBox) {
        _sortingOrderManager->SetSortingOrder(Self(), _sortingOrderWhenDropOutsideTheBox);
    }
    _isInBox = false;
    OnDropOutsideTheBox.Raise(*this);
}

}  // namespace Qelta::Template::Organization
