#pragma once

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

/// Outlines a loose item and puts its shadow where it belongs. A box takes one shadow a level.
///
/// It does the same for an item whose hint somebody else shows, even while the button is hidden.
class HintItem final : public BaseItem {
public:
    static void Describe(Type<HintItem>& type);

    bool HasWork() override { return FindTarget() != nullptr; }

private:
    using Box = Template::Organization::BoxController;
    using Hintable = Template::Organization::ItemDragHintableController;

    void OnEnable() override;
    void OnDisable() override;
    void Apply() override;
    /// The first loose item that can be shown its place, or null.
    Hintable* FindTarget() const;

    void WatchLevel();
    void Watch(Hintable& item);
    void Present(Hintable& item);
    void PlaceShadow(Hintable& item, Box& box);
    /// The first of the item's boxes that can take its shadow, or null.
    Box* FreeBoxOf(const Hintable& item) const;

    Asset<Material> outlineMaterial;
    Asset<Material> shadowMaterial;
    std::vector<Ref<Box>> hintBoxes;  // those that have had their shadow
    Ref<Template::Organization::SortingOrderManager> _sortingOrderManager;
};

}  // namespace Qelta::Game
