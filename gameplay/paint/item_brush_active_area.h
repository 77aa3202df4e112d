#pragma once

#include <vector>

#include "gameplay/tools/drag_tool.h"

namespace Engine {
class Collider;
}

namespace Qelta::Template::Organization {

class ItemBrush;

/// Keeps the pen of the brush beside it off until its tip first enters one of the areas. Once open, the gate
/// stays open until it is given areas anew.
class ItemBrushActiveArea final : public DragTool {
public:
    static void Describe(Type<ItemBrushActiveArea>& type);

    void Init(std::vector<Ref<Collider>> areaColliders);
    bool IsActive() const { return _isActive; }
    const std::vector<Ref<Collider>>& AreaColliders() const { return _areaColliders; }

private:
    void OnCreate() override;
    void WhileDragged() override;

    std::vector<Ref<Collider>> _areaColliders;
    Ref<ItemBrush> _itemBrush;
    bool _isActive = false;
};

/// Gives an area gate other areas, and closes it, each time it is enabled.
class ItemBrushActiveAreaSetter final : public Component {
public:
    static void Describe(Type<ItemBrushActiveAreaSetter>& type);

private:
    void OnEnable() override;

    Ref<ItemBrushActiveArea> _item;
    std::vector<Ref<Collider>> _areaColliders;
};

}  // namespace Qelta::Template::Organization
