#pragma once

#include <vector>

#include "gameplay/items/item_status.h"

namespace Qelta::Template::Organization {

class ItemDragIntoBoxController;

/// Completes when all its items lie in boxes in the listed order, perhaps also in one straight row or
/// column. It says so again at each later drop that finds the order right.
class ItemSortPositionWhenDroppedIntoBox final : public Component, public IItemStatus {
public:
    enum class SortType { LeftToRight, RightToLeft, TopToBottom, BottomToBot };
    BOOST_DESCRIBE_NESTED_ENUM(SortType, LeftToRight, RightToLeft, TopToBottom, BottomToBot)

    static void Describe(Type<ItemSortPositionWhenDroppedIntoBox>& type);

    /// What orders a place: the smaller comes first.
    static float SortKey(SortType sortType, Vec3 place);

    SortType GetSortType() const { return _sortType; }
    const std::vector<Ref<ItemDragIntoBoxController>>& Items() const { return _itemsWithRightOrder; }

private:
    void OnStart() override;
    void CheckOrder();
    bool IsInOrder() const;

    SortType _sortType = SortType::LeftToRight;
    bool _needStraight = false;  // exactly, in places of the box
    std::vector<Ref<ItemDragIntoBoxController>> _itemsWithRightOrder;
};

}  // namespace Qelta::Template::Organization
