/*
 * Follows one dragged item and raises onReleaseItem if it is dropped over the bin. Watch
 * subscribes to the item's drop and slides the bin in, OnUpdate opens or closes the lid as the
 * item moves, and OnDrop ends the watch and slides the bin away.
 */
#include "collections/decor/recycle_bin.h"

#include "collections/decor/free_item.h"
#include "engine/draw/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"

namespace Qelta::Game {
namespace {

constexpr float SlideSeconds = 0.25f;

}  // namespace

void RecycleBin::Describe(Type<RecycleBin>& type) {
    type.Field("_open", &RecycleBin::_open).Required();
    type.Field("_close", &RecycleBin::_close).Required();
    type.Field("_awayX", &RecycleBin::_awayX);
}

void RecycleBin::OnCreate() {
    RectTransform& rect = Self().GetRect();
    // The position set in the scene is the shown one, so it has to be read before the bin is moved
    // away.
    _shownX = rect.AnchoredPosition().x;
    rect.SetAnchoredPosition({_awayX, rect.AnchoredPosition().y});
    ShowOpen(false);
}

void RecycleBin::Watch(FreeItem& item) {
    // Unsubscribing first keeps a single subscription even if the same item is watched twice.
    if (FreeItem* old = _currentItem.Get()) old->OnDrop.Remove(*this);
    _currentItem = &item;
    item.OnDrop.Add(*this, &RecycleBin::OnDrop);
    Slide(true);
}

void RecycleBin::OnUpdate() {
    if (const FreeItem* item = _currentItem.Get()) ShowOpen(IsOver(*item));
}

bool RecycleBin::IsOver(const FreeItem& item) const {
    const Camera* camera = Camera::Main();
    // Without a main camera nothing counts as over the bin.
    if (!camera) return false;
    const Vec2 point(camera->WorldToScreenPoint(item.Self().Position()));
    return Self().GetRect().WorldRect().Contains(point);
}

void RecycleBin::ShowOpen(bool isOpen) {
    _open->SetActive(isOpen);
    _close->SetActive(!isOpen);
}

void RecycleBin::OnDrop() {
    FreeItem* item = _currentItem.Get();
    // Forgotten before the event is raised, so a listener that calls Watch is not undone here.
    _currentItem = nullptr;
    Slide(false);
    ShowOpen(false);
    if (!item) return;
    item->OnDrop.Remove(*this);
    if (IsOver(*item)) onReleaseItem.Raise(*item);
}

void RecycleBin::Slide(bool isIn) {
    // A slide still running would pull x towards its old target.
    _slide.Kill();
    _slide = Tweens::AnchoredMoveX(Self().GetRect(), isIn ? _shownX : _awayX, SlideSeconds)
                 .SetEase(isIn ? Ease::OutBack : Ease::InQuad);
}

}  // namespace Qelta::Game
