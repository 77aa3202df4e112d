#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// Back to front. A layer's value is its position in this list.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Backdrop, Default, Front, Effects, Guide)

BOOST_DEFINE_ENUM_CLASS(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// Has a place in a camera's drawing order: by sorting layer, then by order, then the greater z behind,
/// then as in the tree.
class Sorted : public Component {
public:
    static void Describe(Type<Sorted>& type);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _order = 0;
};

/// Sorts all that is on and below its object among itself, and gives the whole one place in the order.
class SortingGroup final : public Sorted {};

/// Something that cameras draw while it is enabled. A subclass's `Describe` calls `type.Base<Drawable>()`.
class Drawable : public Sorted {
public:
    static void Describe(Type<Drawable>& type);

    /// Must leave the scene as it is.
    virtual void Draw(DrawList& list) const = 0;

    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

private:
    MaskInteraction _maskInteraction = MaskInteraction::None;
};

/// Draws over what the camera shows, in logical pixels: by order, then as in the tree. Whatever is on or
/// below its object is left to it, other overlays and `Drawable`s too. A subclass's `Describe` calls
/// `type.Base<Overlay>()`.
class Overlay : public Component {
public:
    static void Describe(Type<Overlay>& type);

    /// Must leave the scene as it is.
    virtual void Draw(DrawList& list) const = 0;

    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

private:
    int _order = 0;
};

}  // namespace Engine
