#pragma once

#include <optional>

#include "gameplay/items/item_drag.h"
#include "shell/config/free_mode_config.h"
#include "shell/player/user_save_data.h"

namespace Engine {
class PolygonCollider;
struct Material;
}  // namespace Engine

namespace Qelta::Game {

/// A thing placed in a room. Its look and order are its renderer's; while it is dragged in the edit mode it
/// goes just in front of the thing that lies under its centre, which shows in red.
class FreeItem final : public Template::Organization::ItemDrag {
public:
    using ItemTab = FreeModeConfig::ItemTab;

    static void Describe(Type<FreeItem>& type);

    int ID() const { return _id; }
    ItemTab Tab() const { return _tab; }
    int SortingOrder() const;
    void SetSortingOrder(int order);
    bool IsFlipped() const;
    void SetFlipped(bool isFlipped);
    /// Whether it belongs to the room: false once it is put away or thrown out, even while it flies off.
    bool IsPlaced() const { return _isPlaced; }
    void SetPlaced(bool isPlaced) { _isPlaced = isPlaced; }

    /// Takes the catalogue's picture, and an outline that follows it.
    void ShowItem(const FreeModeConfig::ItemConfig& config, int sortingOrder, bool isFlipped);
    /// Where it comes to rest when its pop-in ends, so that a save during the pop-in has it there.
    void SetRestingPlace(std::optional<Vec3> localPosition) { _restingPlace = localPosition; }
    /// What the room saves of it.
    FreeRoomItemData Data() const;

    enum class Look { Default, Selected, Nearest };
    void SetLook(Look look);
    Look GetLook() const { return _look; }

    FreeItem* NearestItem() const { return _nearestItem.Get(); }
    void SetNearestItem(FreeItem* item);
    /// Shows the nearest item's red mark only in the edit mode.
    void OnChangeMode(bool isEditMode);

    /// Not for a press that began on the interface in front of it.
    void BeginDrag(Vec3 mouseWorldPosition) override;
    bool CanDrop() const override { return !_isRefused && ItemDrag::CanDrop(); }

private:
    void OnUpdate() override;
    void FollowNearest();

    Ref<SpriteRenderer> _item;
    Ref<PolygonCollider> _collider;
    Asset<Material> _greenMaterial;
    Asset<Material> _redMaterial;
    Asset<Material> _defaultMaterial;

    int _id = 0;
    ItemTab _tab = ItemTab::None;
    bool _isPlaced = false;
    bool _isEditMode = true;
    bool _isRefused = false;  // this press isn't a drag
    std::optional<Vec3> _restingPlace;
    Look _look = Look::Default;
    Ref<FreeItem> _nearestItem;
};

}  // namespace Qelta::Game
