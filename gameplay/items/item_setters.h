#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Qelta::Template::Organization {

class BoxController;
class ItemDrag;
class ItemDragIntoBoxController;

/// Sets an item's drag and drop flags when it is created.
class ItemDragSetter final : public Component {
public:
    static void Describe(Type<ItemDragSetter>& type);

private:
    void OnCreate() override;

    Ref<ItemDrag> _itemDrag;
    bool _canDrag = false;
    bool _isResetCanDrop = false;
    bool _canDrop = false;
};

/// When it is created, makes an item's present position its home, and may give it another box and places.
class ItemDragIntoBoxControllerSetter final : public Component {
public:
    static void Describe(Type<ItemDragIntoBoxControllerSetter>& type);

private:
    void OnCreate() override;

    Ref<ItemDragIntoBoxController> _itemDragIntoBoxController;
    Ref<BoxController> _boxController;
    std::vector<Vec3> _possiblePositions;
    bool _isRelativePosition = false;
    bool _resetAnimationBeginDrag = false;
    Vec3 _eulerAnglesBeginDrag{0};
    bool _resetIsInBox = false;
};

}  // namespace Qelta::Template::Organization
