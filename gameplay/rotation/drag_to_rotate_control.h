#pragma once

#include "engine/input/finger.h"
#include "gameplay/input/role.h"

namespace Qelta::Template::Organization {

/// A thing that the turning input can hold.
class IItemDragToRotate : public virtual Role {
public:
    virtual bool CanDrag() const = 0;

    virtual void BeginDrag(const Finger& finger) = 0;
    virtual void Dragging(const Finger& finger) = 0;
    virtual void EndDrag(const Finger& finger) = 0;
};

/// The turning input: hands a finger to the front-most thing under it, if that can be turned.
class DragToRotateControl final : public Component {
public:
    static void Describe(Type<DragToRotateControl>& type);

    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);

private:
    void OnEnable() override;

    LayerMask _layerMask;
    Ref<IItemDragToRotate> _item;
};

}  // namespace Qelta::Template::Organization
