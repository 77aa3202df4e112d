#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "gameplay/input/item_roles.h"

namespace Engine {
class Animator;
class BoxCollider;
}  // namespace Engine

namespace Qelta::Template::Organization {

class ItemDragIntoBoxController;
class SortingOrderManager;

/// The package: each tap throws out one of its hidden items, which can be dragged once it has landed.
class BagThrowItemController final : public Component, public IItemFingerTap, public ISortingOrder {
public:
    using HideBag = std::function<void(BagThrowItemController&)>;

    /// Items and where they land. Only the flight of an animated bag with `_hasSpawningScale` can bow or
    /// end at a random point.
    struct ItemsWithDropOffPos {
        static void Describe(Type<ItemsWithDropOffPos>& type);

        Vec3 DropOffPosition{0};
        bool DropWithSlerp = false;
        float CurveHeight = 1.5f;
        bool EnableRandomPosOnBox = false;
        Ref<BoxCollider> RandomOnBox;
        std::vector<Ref<Object>> Items;
    };

    static void Describe(Type<BagThrowItemController>& type);

    /// Locks and hides its items. Once, when the level is set up, also on an inactive bag.
    void Init();
    /// Those that it still holds, in the order of the groups.
    std::vector<Object*> Items() const;

    void OnFingerTap() override;
    const SoundSO* SfxIdentifier() const override { return _sfxSO.Get(); }
    void SetSfxIdentifier(Asset<SoundSO> sound) { _sfxSO = std::move(sound); }

    bool CanSetSortingOrder() const override { return _autoChangeSortingOrder; }
    int GetSortingOder() const override;
    int SetSortingOrder(int soringOrder) override;

    /// Hides the empty bag in place of deactivating it, unless it fades.
    HideBag hideAction;
    /// When the item has landed; the bag may be hidden by then.
    Event<ItemDragIntoBoxController&> OnThrowItem;

private:
    void OnCreate() override;

    void ThrowAll();
    void ThrowOne();
    void Throw(Object& item, const ItemsWithDropOffPos& group);
    Vec3 ChooseTarget(const ItemsWithDropOffPos& group) const;
    Tween Fly(Object& item, Vec3 target, const ItemsWithDropOffPos& group);
    void Land(ItemDragIntoBoxController& item);
    void Hover(ItemDragIntoBoxController& item) const;
    void Hide();

    bool _throwAllOnOneClick = false;
    Ref<Animator> _animator;
    bool _useHoverEffect = false;
    bool _hideSelfWhenEmpty = true;
    bool _fadeToHide = false;
    bool _isRandomZ = true;
    float _zRange = 35;  // degrees
    bool _autoChangeSortingOrder = true;
    Ref<Object> _spawnPoint;
    Ref<Object> _rootItem;
    bool _hasSpawningScale = false;
    Vec3 _initSpawnScale{0.3f, 0.3f, 0};
    Asset<SoundSO> _clickSoundSO;
    Asset<SoundSO> _sfxSO;
    bool _isRandomItemWithDropOff = true;
    std::vector<ItemsWithDropOffPos> _itemsWithDropOffPos;

    Ref<SortingOrderManager> _sortingOrderManager;
    Tween _sequence;
    std::optional<Rect> _freeInsideDragModeAnchor;
};

}  // namespace Qelta::Template::Organization
