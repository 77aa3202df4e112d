/*
 * Holds the settings and state that `DragControl` consults while it pans the camera. `CanDrag` is
 * asked at the pick and again at each move, so clearing it stops a pan midway. `CanDrop` is asked
 * at the end, and while it is false no drop is reported.
 */
#pragma once

#include "gameplay/input/item_roles.h"

namespace Qelta::Template::Organization {

/// On the main camera: lets the drag input pan it when a finger finds nothing to pick.
class CameraDragable final : public Component, public IItemDrag {
public:
    static void Describe(Type<CameraDragable>& type);

    bool IsDragging() const override { return _isDragging; }
    void SetIsDragging(bool value) { _isDragging = value; }
    bool CanDrop() const override { return _canDrop; }
    void SetCanDrop(bool value) { _canDrop = value; }
    bool CanDrag() const override { return canDrag; }
    void SetCanDrag(bool value) { canDrag = value; }

    void BeginDrag(Vec3 mouseWorldPosition) override;
    void Drop(Vec3 screenPosition) override;
    // With no drop point, `Drop` gets the screen point at which the control lets go.
    Object* DropPoint() const override { return nullptr; }

    ItemDragModeStyle DragStyle() const override { return dragStyle; }
    void SetDragStyle(ItemDragModeStyle style) { dragStyle = style; }
    Vec3 MaxDragPos() const override { return maxDragPos; }
    void SetMaxDragPos(Vec3 position) { maxDragPos = position; }
    Vec3 MinDragPos() const override { return minDragPos; }
    void SetMinDragPos(Vec3 position) { minDragPos = position; }

private:
    bool canDrag = false;
    ItemDragModeStyle dragStyle = ItemDragModeStyle::Free;
    // Which limits count depends on the style: `X` uses the x parts, `FreeInside` uses x and y,
    // and the others use none.
    Vec3 maxDragPos{0};
    Vec3 minDragPos{0};
    bool _isDragging = false;
    bool _canDrop = false;
};

}  // namespace Qelta::Template::Organization
