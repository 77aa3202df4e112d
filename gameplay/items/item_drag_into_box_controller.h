#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/items/drop_checks.h"
#include "gameplay/items/item_drag_sorting_order.h"

namespace Qelta::Template::Organization {

class BoxController;
class SortingOrderManager;

/// The item that belongs in boxes. A drop finds one of its boxes under the drop point, chooses a place in
/// it and settles the item there; any other drop is a drop outside.
///
/// Places are world points, or local ones with `_isRelativePosition`.
class ItemDragIntoBoxController final : public ItemDragSortingOrder {
public:
    using BoxList = std::vector<Ref<BoxController>>;

    static void Describe(Type<ItemDragIntoBoxController>& type);

    /// An item in a box can't be taken out while all its boxes are closed.
    bool CanDrag() const override;
    void BeginDrag(Vec3 mouseWorldPosition) override;
    bool CanSetSortingOrder() const override { return _changeSortingOrderWhenDragging; }

    /// The box that a drop at this screen point would put the item into now; null if it would be refused,
    /// for whatever reason. It changes nothing, and doesn't ask `CanDrag`.
    BoxController* BoxToEnterAt(Vec3 screenPosition);

    // Its boxes.

    /// Those that it may enter, the main one first. The first decides the layer on which all are looked for.
    const BoxList& Boxes() const;
    BoxController* Box() const;
    bool HasBox(const BoxController& box) const;
    bool HasOpenBox() const;
    void SetBox(BoxController* box);
    void SetBoxes(BoxList boxes) { _boxes = std::move(boxes); }
    BoxController* InitialBox() const { return _initialBox.Get(); }

    // Where it lies.

    /// False from a pick-up until a drop decides again.
    bool IsInsideBox() const { return _isInBox; }
    BoxController* LastBox() const { return _lastBox.Get(); }
    /// The place that it last moved to in a box.
    Vec3 PositionInBox() const { return _positionInBox; }
    void ResetIsInBox() { _isInBox = false; }
    /// Forgets its boxes but the main one, counts as outside, and shares places from now on.
    void Reset();

    /// Entering a box moves it onto one of its places.
    bool IsAutoSetPositionWhenInBox() const { return _autoSetPositionWhenInBox; }
    const std::vector<Vec3>& PossiblePositionsInBox() const { return _possiblePositionsInBox; }
    /// It may take a place that another item holds already.
    bool SharesPlaces() const { return _canDropDupplicatePosition; }
    /// Entering a box makes it the item's parent, and so the frame of places that are local.
    bool IsAttachToTheBoxWhenDropInside() const { return _attachToTheBoxWhenDropInside; }
    /// The places are local to the item's parent.
    bool IsRelativePosition() const { return _isRelativePosition; }
    void SetPossiblePositionInBox(std::vector<Vec3> possiblePositions, bool isRelativePosition);
    void AddPossiblePositionInBox() { _possiblePositionsInBox.push_back(Self().Position()); }
    void AddLocalPossiblePositionInBox() { _possiblePositionsInBox.push_back(Self().LocalPosition()); }

    // How a drop looks and sounds.

    static constexpr float SecondsDelayToAutoPos() { return TWEEN_DURATION; }
    bool CanBackPositionWhenDropOutsideTheBox() const { return _canBackPositionWhenDropOutsideTheBox; }
    /// Entering a box doesn't move it.
    bool StaysWhereDropped() const { return !_autoSetPositionWhenInBox && !_canBackPositionAfterDropIntoBox; }
    bool CanDeformWhenDropIntoBox() const { return _canDeformWhenDropIntoBox; }
    const Asset<Sprite>& SpriteDeformWhenDropIntoBox() const { return _deformWhenDropIntoBox; }
    /// Shows it at once.
    void SetDeformSprite(const Asset<Sprite>& deformSprite) { ShowDeform(deformSprite); }
    void SetSfxWhenDropIntoBox(Asset<SoundSO> sfxWhenDropIntoBox) {
        _sfxWhenDropIntoBox = std::move(sfxWhenDropIntoBox);
    }
    void SetEulerAnglesDropIntoBox(Vec3 eulerAngles) { _eulerAnglesDropIntoTheBox = eulerAngles; }

    /// While false, every drop is a drop outside.
    bool CanDropIntoBox = true;
    DropChecks HookCanDropIntoBox;

    Event<ItemDragIntoBoxController&, BoxController&> OnDropInsideTheBox;
    Event<ItemDragIntoBoxController&> OnDropOutsideTheBox;

private:
    struct Entry {
        BoxController* box;
        Vec3 place;
    };

    void OnCreate() override;
    void OnStart() override;
    void Drop_HandleTransform(Vec3 screenPosition) override;

    // Deciding on a drop.
    std::optional<Entry> PlanEntry(Vec3 screenPosition);
    BoxController* FindBoxAt(Vec2 screenPosition) const;
    std::optional<Vec3> ChoosePlace(const BoxController& box) const;
    Vec3 PositionAmongPlaces() const;

    // Carrying it out.
    void Enter(BoxController& box, Vec3 place);
    void MoveIntoPlace(BoxController& box, Vec3 place);
    void TakeOrderIn(const BoxController& box, std::optional<Vec3> place);
    void TurnIntoPlace(Vec3 place);
    void ScaleIntoPlace();
    void PlayDropSound() const;
    void DropOutside();

    Ref<BoxController> _initialBox;  // one that it lies behind while that is closed
    Ref<BoxController> _box;
    mutable BoxList _boxes;  // `Boxes` keeps `_box` in it
    bool _isInBoxInAwake = false;
    bool _changeSortingOrderWhenDragging = true;

    bool _autoSetPositionWhenInBox = false;
    std::vector<Vec3> _possiblePositionsInBox;
    bool _isRelativePosition = false;
    Vec3 _offsetPositionInBox{0};
    bool _canDropDupplicatePosition = false;
    bool _notDropIntoBoxWhenDupplicatePosition = false;
    bool _isSnapPositionByOrder = false;

    bool _attachToTheBoxWhenDropInside = false;
    bool _disableDragWhenDroppedToTheBox = false;
    bool _disableColliderWhenDroppedToTheBox = false;
    bool _canBackPositionAfterDropIntoBox = false;
    bool _hideWhenDroppedToTheBox = false;
    float _delayHideWhenDroppedToTheBox = 0;  // seconds of game time
    bool _backDeformToInitialWhenDropIntoBox = false;
    bool _canDeformWhenDropIntoBox = false;
    Asset<Sprite> _deformWhenDropIntoBox;
    bool _haveAnimWhenDropIntoTheBox = false;
    bool _immediatelyEulerRotationWhenDropIntoBox = false;
    std::vector<Vec3> _eulerAnglesDropIntoTheBoxByPosition;
    Vec3 _eulerAnglesDropIntoTheBox{0};
    Vec3 _scaleDropIntoTheBox{1};
    Asset<SoundSO> _sfxWhenDropIntoBox;
    std::string _defaultSfxWhenDropIntoBoxID = "Sfx-Put";

    bool _canBackPositionWhenDropOutsideTheBox = false;
    bool _changeSortingOrderWhenDropOutsideTheBox = false;
    Asset<SoundSO> _sfxWhenDropOutsideBox;

    Ref<SortingOrderManager> _sortingOrderManager;
    int _sortingOrderWhenDropOutsideTheBox = 0;
    bool _isInBox = false;
    Ref<BoxController> _lastBox;
    Vec3 _positionInBox{0};
};

}  // namespace Qelta::Template::Organization
