#pragma once

#include "gameplay/paint/brush.h"

namespace Qelta::Template::Organization {

/// Holds the pen for as long as the `ItemDrag` beside it is held.
class ItemBrush : public Component, public Brush {
public:
    static void Describe(Type<ItemBrush>& type);

    /// Whether a pick-up lets the brush's paintables take paint. The brush's step switches it on.
    bool CanEnableItemPaintableWhenBeginDrag = false;

protected:
    void OnCreate() override;
    virtual void ItemBrush_OnBeginDrag();
    virtual void ItemBrush_OnDrop();

private:
    void ShowEffects(bool areShown) const;

    std::vector<Ref<Object>> _vfxWhenBeginDrag;
};

/// A brush that an action list switches, without its being dragged.
class StaticItemBrush final : public ItemBrush {
public:
    static void Describe(Type<StaticItemBrush>& type);

    void Activate(bool isActive);

private:
    void OnCreate() override { FindPen(*this); }
    void ItemBrush_OnBeginDrag() override;
    void ItemBrush_OnDrop() override { ReleasePen(); }
};

/// Gives a brush other paintables, and perhaps another mode, each time it is enabled.
class ItemBrushSetter final : public Component {
public:
    static void Describe(Type<ItemBrushSetter>& type);

private:
    void OnEnable() override;

    Ref<ItemBrush> _itemBrush;
    bool _resetPaintMode = false;
    PaintControl::PaintMode _paintMode = PaintControl::PaintMode::Erase;
    Brush::Paintables _itemsPaintable;
};

}  // namespace Qelta::Template::Organization
