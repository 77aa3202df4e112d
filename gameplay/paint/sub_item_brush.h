#pragma once

#include "framework/prelude.h"

namespace Engine {
class PenDecal;
}

namespace Qelta::Template::Organization {

class CustomPointer;
class ItemBrush;
class ItemDrag;
class ItemPaintableController;

/// A part of a brush that paints one paintable with a pen of its own. While it paints, the paintable is in a
/// group of its own, so that the scene's pen leaves it alone.
class SubItemBrush final : public Component {
public:
    static void Describe(Type<SubItemBrush>& type);

    ItemPaintableController* ItemPaintable() const { return _itemPaintable.Get(); }
    void SetItemPaintable(ItemPaintableController* item);
    bool IsPainting() const { return _isPainting; }
    /// Where it paints, or null for the finger itself.
    Object* PaintPoint() const { return _paintPoint.Get(); }
    const PenDecal* PaintDecal() const { return _paintDecal.Get(); }
    void SetIsPainting(bool isPainting) { _isPainting = isPainting; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void BeginPaint();
    void EndPaint();

    Ref<PenDecal> _paintDecal;
    int _tempGroupWhenPainting = -1;
    Ref<ItemPaintableController> _itemPaintable;
    Ref<CustomPointer> _customPointer;
    Ref<Object> _paintPoint;
    bool _isPainting = false;
    Ref<ItemDrag> _itemDrag;
    Ref<ItemBrush> _itemBrush;
    int _oldGroup = 0;
};

/// Gives a sub brush another paintable each time it is enabled.
class SubItemBrushSetter final : public Component {
public:
    static void Describe(Type<SubItemBrushSetter>& type);

private:
    void OnEnable() override;

    Ref<SubItemBrush> _itemBrush;
    Ref<ItemPaintableController> _itemPaintable;
};

}  // namespace Qelta::Template::Organization
