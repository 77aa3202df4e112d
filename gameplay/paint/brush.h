#pragma once

#include <vector>

#include "gameplay/paint/paint_control.h"

namespace Qelta::Template::Organization {

class ItemPaintableController;

/// What every kind of brush has: how it paints, where its tip is, and what it is meant for.
class Brush {
public:
    using Paintables = std::vector<Ref<ItemPaintableController>>;

    PaintControl::PaintMode GetPaintMode() const { return _paintMode; }
    void SetPaintMode(PaintControl::PaintMode mode) { _paintMode = mode; }
    /// In world units. Like the mode, it counts from the next time that the brush takes the pen.
    void SetPaintRadius(float radius) { _paintRadius = radius; }
    /// The scene's pen, once found.
    PaintControl* PaintTool() const { return _paintTool.Get(); }
    /// The tip; may be null.
    Object* PaintPoint() const { return _paintPoint.Get(); }

    const Paintables& ItemsPaintable() const { return _itemsPaintable; }
    void SetItemsPaintable(Paintables items) { _itemsPaintable = std::move(items); }
    void AddItemPaintable(Ref<ItemPaintableController> item) { _itemsPaintable.push_back(item); }

protected:
    template <class T>
    static void DescribeBrush(Type<T>& type) {
        type.Field("_paintMode", &Brush::_paintMode);
        type.Field("_paintShape", &Brush::_paintShape);
        type.Field("_paintPoint", &Brush::_paintPoint);
        type.Field("_paintRadius", &Brush::_paintRadius).Positive();
        type.Field("_itemsPaintable", &Brush::_itemsPaintable);
    }

    /// The scene's pen; its absence is logged on behalf of `owner`.
    void FindPen(const Component& owner);
    /// Switches the pen on, with this brush's mode, radius and tip.
    void TakePen() const;
    void ApplyShape() const {
        if (_paintTool) _paintTool->SetPenShape(_paintShape);
    }
    void ReleasePen() const;
    void SetPaintablesEnable(bool isEnable) const;

private:
    Ref<PaintControl> _paintTool;
    PaintControl::PaintMode _paintMode = PaintControl::PaintMode::Erase;
    Asset<Sprite> _paintShape;
    Ref<Object> _paintPoint;
    float _paintRadius = 1;
    Paintables _itemsPaintable;
};

}  // namespace Qelta::Template::Organization
