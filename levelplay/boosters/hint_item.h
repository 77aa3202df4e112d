#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "levelplay/boosters/base_item.h"

namespace Engine {
struct Material;
}

namespace Qelta::Template::Organization {
class BoxController;
class ItemDragHintableController;
class SortingOrderManager;
}  // namespace Qelta::Template::Organization

namespace Qelta::Game {

/// Outlines a loose item and puts its shadow where it belongs: on the place in its box that the item will
/// take. A place takes one shadow a level; a box whose items don't snap to places is one place.
///
/// It does the same for an item whose hint somebody else shows, even while the button is hidden.
class HintItem final : public BaseItem {
public:
    static void Describe(Type<HintItem>& type);

    bool HasWork() override { return FindTarget() != nullptr; }

private:
    using Box = Template::Organization::BoxController;
    using Hintable = Template::Organization::ItemDragHintableController;

    /// Where a shadow stood: a world point of a box, or the whole box.
    struct Spot {
        Ref<Box> box;
        std::optional<Vec3> place;
        std::optional<Vec3> own;  // the place as the item names it
    };

    void OnEnable() override;
    void OnDisable() override;
    void Apply() override;
    /// The first loose item that can be shown its place, or null.
    Hintable* FindTarget() const;

    void WatchLevel();
    void Watch(Hintable& item);
    void Present(Hintable& item);
    void PlaceShadow(Hintable& item, const Spot& spot);
    /// The first spot in the item's boxes that can take its shadow.
    std::optional<Spot> FreeSpotOf(const Hintable& item) const;
    std::optional<Spot> FreeSpotIn(const Hintable& item, Box& box) const;
    bool IsTaken(const Spot& spot) const;

    Asset<Material> outlineMaterial;
    Asset<Material> shadowMaterial;
    std::vector<Spot> hintBoxes;  // those that have had their shadow
    Ref<Template::Organization::SortingOrderManager> _sortingOrderManager;
};

}  // namespace Qelta::Game
