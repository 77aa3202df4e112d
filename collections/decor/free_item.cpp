/*
 * Lets a decoration be dragged and stacks it over what it lies on. During a drag in edit mode,
 * each update looks for the nearest placed item under the centre, marks it and takes the sorting
 * order just above it. ShowItem fills the item from its configuration, and Data gives its present
 * state back as a record.
 */
#include "collections/decor/free_item.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/draw/material.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"

namespace Qelta::Game {
namespace {

constexpr float SearchDistance = 100;  // world units: anything that lies under the centre
constexpr size_t MostHits = 32;

bool AboutEqual(float a, float b) {
    // The tolerance is a millionth of the larger value, with a tiny floor for values near zero: 5
    // and 5.000004 count as equal, 5 and 5.00001 don't.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) <= tolerance;
}

}  // namespace

void FreeItem::Describe(Type<FreeItem>& type) {
    type.Base<ItemDrag>();
    type.Field("_item", &FreeItem::_item).Required();
    type.Field("_collider", &FreeItem::_collider).Required();
    type.Field("_greenMaterial", &FreeItem::_greenMaterial).Required();
    type.Field("_redMaterial", &FreeItem::_redMaterial).Required();
    type.Field("_defaultMaterial", &FreeItem::_defaultMaterial);
}

int FreeItem::SortingOrder() const {
    return _item->SortingOrder();
}

void FreeItem::SetSortingOrder(int order) {
    _item->SetSortingOrder(order);
}

bool FreeItem::IsFlipped() const {
    return _item->FlipX();
}

void FreeItem::SetFlipped(bool isFlipped) {
    if (isFlipped == _item->FlipX()) return;
    _item->SetFlipX(isFlipped);
    // The flip mirrors the sprite, so the collider has to be traced again to match what is drawn.
    _collider->TraceSprite();
}

void FreeItem::ShowItem(const FreeModeConfig::ItemConfig& config, int sortingOrder, bool isFlipped) {
    _id = config.id;
    _tab = config.tab;
    _item->SetSprite(config.item);
    _item->SetSortingOrder(sortingOrder);
    _item->SetFlipX(isFlipped);
    _collider->TraceSprite();
    _isPlaced = true;
}

FreeRoomItemData FreeItem::Data() const {
    // When a resting place is set, it goes into the record together with scale 1, in place of the
    // current position and scale.
    const Vec3 place = _restingPlace.value_or(Self().LocalPosition());
    return {.id = _id,
            .tab = static_cast<int>(_tab),
            .positionX = place.x,
            .positionY = place.y,
            .positionZ = place.z,
            .scale = _restingPlace ? 1.f : Self().LocalScale().x,
            .sortingOrder = SortingOrder(),
            .isFlipX = IsFlipped()};
}

void FreeItem::SetLook(Look look) {
    _look = look;
    switch (look) {
        case Look::Default: _item->SetMaterial(_defaultMaterial); break;
        case Look::Selected: _item->SetMaterial(_greenMaterial); break;
        case Look::Nearest: _item->SetMaterial(_redMaterial); break;
    }
}

void FreeItem::SetNearestItem(FreeItem* item) {
    // Only a neighbour that still has the Nearest look is reset, so one that has been selected
    // since keeps its look.
    if (FreeItem* old = _nearestItem.Get(); old && old != item && old->GetLook() == Look::Nearest)
        old->SetLook(Look::Default);
    _nearestItem = item;
    if (item && _isEditMode) item->SetLook(Look::Nearest);
}

void FreeItem::OnChangeMode(bool isEditMode) {
    _isEditMode = isEditMode;
    // The neighbour stays remembered when the mode changes; only its look is switched.
    if (FreeItem* nearest = _nearestItem.Get()) nearest->SetLook(isEditMode ? Look::Nearest : Look::Default);
}

void FreeItem::BeginDrag(Vec3 mouseWorldPosition) {
    const auto fingers = Input().Fingers();
    // Only the first finger counts: a touch that began over the interface must not drag the item
    // beneath it. With no fingers at all the drag is accepted.
    _isRefused = !fingers.empty() && fingers.front().startedOverInterface;
    if (_isRefused) return;
    // A drop off the screen brings it back to where this drag began.
    SetInitialPosition(Self().Position());
    ItemDrag::BeginDrag(mouseWorldPosition);
}

void FreeItem::OnUpdate() {
    if (IsDragging()) FollowNearest();
}

void FreeItem::FollowNearest() {
    const Vec2 centre(Self().Position());
    std::array<RaycastHit, MostHits> buffer;
    const auto hits = Physics().OverlapPoint(centre, LayerMask::Of(Self().GetLayer()), buffer);
    if (hits.empty()) return;
    SetNearestItem(nullptr);
    if (!_isEditMode) return;

    FreeItem* nearest = nullptr;
    float nearestDistance = SearchDistance;
    for (const RaycastHit& hit : hits) {
        auto* other = hit.collider->Self().Find<FreeItem>();
        // The dragged item has to be skipped, or it could find itself and raise its own order by
        // one at each update.
        if (!other || other == this || !other->IsPlaced()) continue;
        const float distance = glm::distance(centre, Vec2(other->Self().Position()));
        // On a tie the item with the higher sorting order wins, whatever the order of the hits: of
        // two neighbours at distance 1 with orders 3 and 7, the second is taken and the dragged
        // item gets 8.
        const bool isTie = nearest && AboutEqual(distance, nearestDistance);
        if (isTie ? other->SortingOrder() > nearest->SortingOrder() : distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    SetNearestItem(nearest);
    SetSortingOrder(nearest->SortingOrder() + 1);
}

}  // namespace Qelta::Game
