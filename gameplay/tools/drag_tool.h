#pragma once

#include "gameplay/tools/focus_point.h"

namespace Qelta::Template::Organization {

class ItemDrag;

/// The base of whatever acts, once a frame, while an item is dragged. It acts at its focus point: the tip of
/// the tool if one is named, or else the tool's own position.
///
/// A subclass's `Describe` calls `type.Base<DragTool>()`, and lists `_paintPoint` if the tool can have a tip.
class DragTool : public Component {
public:
    static void Describe(Type<DragTool>& type);

    ItemDrag& GetItemDrag() const;
    virtual Object& GetFocusParent() const { return _paintPoint ? *_paintPoint : Self(); }
    Vec3 GetFocusPosition() const { return FocusPosition(&GetFocusParent(), Self()); }
    /// Measured in the plane; the rim counts.
    bool IsWithinReach(const Object& object, float radius) const;

protected:
    virtual void WhileDragged() = 0;

    Ref<Object> _paintPoint;
    mutable Ref<ItemDrag> _itemDrag;  ///< left out, the one of the same object

private:
    void OnUpdate() final;
};

}  // namespace Qelta::Template::Organization
