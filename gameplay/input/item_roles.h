#pragma once

#include "gameplay/input/role.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// How a drag may move a thing.
///
///     Free        with the finger
///     X           sideways, within its limits
///     Y           up and down, without limits
///     yUp         upward only
///     FreeInside  with the finger, within its limits
BOOST_DEFINE_ENUM_CLASS(ItemDragModeStyle, Free, X, Y, yUp, FreeInside)

/// A thing that the drag input can hold.
class IItemDrag : public virtual Role {
public:
    virtual bool IsDragging() const = 0;
    /// If not, lifting the finger only lets go of it.
    virtual bool CanDrop() const = 0;
    /// It is picked, and moved, only while this holds.
    virtual bool CanDrag() const = 0;

    virtual void BeginDrag(Vec3 mouseWorldPosition) = 0;
    virtual void Drop(Vec3 screenPosition) = 0;
    /// What counts in place of the finger at the drop; may be null.
    virtual Object* DropPoint() const = 0;

    virtual ItemDragModeStyle DragStyle() const = 0;
    virtual Vec3 MaxDragPos() const = 0;
    virtual Vec3 MinDragPos() const = 0;

    Event<> OnBeginDrag;
    Event<> OnDrop;
    Event<IItemDrag&> OnBeginDrag3;
    Event<IItemDrag&> OnDrop3;
};

/// A thing that the tap input can tap.
class IItemFingerTap : public virtual Role {
public:
    /// Null for the input's own sound.
    virtual const SoundSO* SfxIdentifier() const = 0;
    virtual void OnFingerTap() = 0;

    Event<IItemFingerTap&> OnClick;
};

/// A thing that answers a finger going down on it, and lifting on it.
class IItemFingerDown : public virtual Role {
public:
    virtual const SoundSO* SfxIdentifier() const = 0;
    virtual void OnFingerDown() = 0;
    virtual void OnFingerUp() = 0;

    Event<IItemFingerDown&, bool> OnClick;
};

/// A thing that can be lifted in the drawing order.
class ISortingOrder : public virtual Role {
public:
    virtual bool CanSetSortingOrder() const = 0;
    virtual int GetSortingOder() const = 0;
    /// Returns the highest order that any part of it now has.
    virtual int SetSortingOrder(int soringOrder) = 0;
};

/// A behaviour that a step of the level switches on when it is entered, and off when it is left.
class IItemEnableByStep : public virtual Role {
public:
    virtual void SetEnable(bool value) = 0;
};

}  // namespace Qelta::Template::Organization
