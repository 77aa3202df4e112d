/*
 * Lends the scene's one pen to whichever brush is in use: it is found once, loaded with the
 * brush's settings when taken, and cleared when released. Without a pen, taking and releasing do
 * nothing.
 */
#include "gameplay/paint/brush.h"

#include "gameplay/paint/item_paintable_controller.h"

namespace Qelta::Template::Organization {

void Brush::FindPen(const Component& owner) {
    _paintTool = FindInWorld<PaintControl>(Inactive::Include);
    if (!_paintTool) Log::Error("{}: finds no PaintControl in the scene", owner.Path());
}

void Brush::TakePen() const {
    if (!_paintTool) return;
    _paintTool->SetPenEnable(true);
    _paintTool->SetPaintMode(_paintMode);
    _paintTool->SetPaintRadius(_paintRadius);
    // A brush without a tip leaves the pen's paint point as it is.
    if (_paintPoint) _paintTool->SetPaintPoint(_paintPoint.Get());
}

void Brush::ReleasePen() const {
    if (!_paintTool) return;
    _paintTool->ClearPaintPoint();
    _paintTool->SetPenEnable(false);
}

void Brush::SetPaintablesEnable(bool isEnable) const {
    for (const Ref<ItemPaintableController>& item : _itemsPaintable) {
        if (item) item->SetPaintEnable(isEnable);
    }
}

}  // namespace Qelta::Template::Organization
