#pragma once

#include <utility>
#include <vector>

#include "engine/content/object_template.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "shell/config/free_mode_config.h"
#include "shell/player/user_save_data.h"

namespace Engine {
class Button;
class Camera;
class Image;
class SpriteRenderer;
class TextField;
}  // namespace Engine

namespace Qelta::Template::Organization {
class ItemDrag;
class SpriteButton;
}  // namespace Qelta::Template::Organization

namespace Qelta::Game {

class AdsItem;
class ButtonCategory;
class ButtonTab;
class FreeItem;
class ItemScrollView;
class RecycleBin;
class ResizeBar;
class StorageScrollView;

/// The room editor: the room, the things placed in it, and the panel of the shop, the storage and the coins.
///
/// What the player buys, takes out or puts away is in the room's record, and so in the save, before its
/// animation begins; a scene or an app that ends during one loses and doubles nothing.
class FreeModeScene final : public Component {
public:
    enum class FreeMode { Basic = 0, Edit = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(FreeMode, Basic, Edit)
    using ItemTab = FreeModeConfig::ItemTab;

    struct Controller {
        static void Describe(Type<Controller>& type);

        Ref<Object> container;
        Ref<Button> btnUp;
        Ref<Button> btnDown;
        Ref<Button> btnFlip;
        Ref<Button> btnDelete;
    };
    struct Category {
        static void Describe(Type<Category>& type);

        Ref<ButtonCategory> btnFurniture;
        Ref<ButtonCategory> btnDeco;
        Ref<ButtonCategory> btnAppliances;
        Ref<ButtonCategory> btnCoins;
    };
    struct Tab {
        static void Describe(Type<Tab>& type);

        Ref<ButtonTab> btnStorage;
        Ref<ButtonTab> btnShop;
        Ref<TextField> inpSearch;
    };
    struct PanelItem {
        static void Describe(Type<PanelItem>& type);

        Ref<Object> container;
        Ref<ItemScrollView> itemScrollView;
    };
    struct PanelItemCoins {
        static void Describe(Type<PanelItemCoins>& type);

        Ref<Object> container;
        Ref<AdsItem> adsItem;
    };
    struct PanelStorage {
        static void Describe(Type<PanelStorage>& type);

        Ref<Object> container;
        Ref<StorageScrollView> storageScrollView;
    };

    static void Describe(Type<FreeModeScene>& type);

    FreeMode Mode() const { return _mode; }
    /// The things in the room, shown or not, in the order of their layering once the selection ends.
    const std::vector<Ref<FreeItem>>& ItemPool() const { return _itemPool; }
    FreeItem* CurrentItem() const { return _currentItem.Get(); }

    /// Places a thing of the catalogue, popping it in at a free spot near the middle.
    FreeItem& CreateItem(const FreeModeConfig::ItemConfig& config);
    /// Every thing becomes draggable, with its normal look; the selected one keeps its mark.
    void ResetAll(bool canDrag);
    /// Writes the room into the player's record, and its snapshot with it if asked.
    void Save(bool withSnapshot);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAppFocus(bool isFocused) override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

    // The room.
    void LoadItem();
    FreeItem& NewItem();
    void ShowItem(FreeItem& item, const FreeModeConfig::ItemConfig& config, int order, bool isFlipped);
    void OnSelectItem(Template::Organization::ItemDrag& dragged);
    void OnDrop2(Template::Organization::ItemDrag& dropped);
    void ShowPnlController();
    void HidePnlController();
    void SetNearestBelow(FreeItem& item);
    void OnClickUnselect();
    void OnClickUp();
    void OnClickDown();
    void OnClickFlip();
    void OnClickDelete();
    void OnResize(float scale);
    void ReleaseItem(FreeItem& item);
    void OnClickPause();
    void OnClickBasicMode();
    void OnClickEditMode();
    void SetMode(FreeMode mode);
    std::vector<FreeRoomItemData> PlacedData() const;
    /// Saves the room, and the save file at once.
    void SaveNow();

    // The panel.
    void OnClickShow();
    void OnClickHide();
    void OnClickShop();
    void OnClickStorage();
    void OnClickCoins();
    void ShowShopScroll(ItemTab tab, std::string_view key);
    void Search(const std::string& key);
    void FillShop(std::string_view key);
    void BuyItem(int id);
    void ShowStorageScroll(bool keepPosition);
    void PickFromStorage(int id, ItemTab tab);
    void OnClickWatchAds();
    void AddToStorage(int id, ItemTab tab, int amount);

    Ref<Camera> _screenShotCamera;
    Vec2 _snapshotSize{540, 960};  ///< pixels of the snapshot
    Ref<Button> _btnPause;
    Ref<Template::Organization::SpriteButton> _btnUnselect;
    Ref<Button> _btnEditMode;
    Ref<Button> _btnBasicMode;
    Controller _pnlController;
    Ref<ResizeBar> _resizeBar;
    Ref<RecycleBin> _recycleBin;
    Ref<SpriteRenderer> _roomBackground;
    Ref<Object> _itemStartPoint;
    TemplateOf<FreeItem> _item;
    Ref<Image> _inventoryBox;
    Vec4 _margins{20, 190, 20, 240};  ///< pixels of the screen that the controller panel keeps clear

    Ref<Button> _btnShow;
    Ref<Button> _btnHide;
    Ref<Object> _rectPanelItem;
    Ref<Object> _rectPanelTab;
    Category _category;
    Tab _tab;
    PanelItem _pnlItem;
    PanelItemCoins _pnlCoins;
    PanelStorage _pnlStorage;

    std::vector<Ref<FreeItem>> _itemPool;
    std::vector<StorageItemData> _storage;  ///< in the order of first putting away
    Ref<FreeItem> _currentItem;
    int _max = 0;
    int _min = 0;
    FreeMode _mode = FreeMode::Edit;
    Event<bool> _onChangeMode;  ///< with whether it is the edit mode
    ItemTab _currentTab = ItemTab::Furniture;
    Tween _panelScale;
    Tween _boxFade;
    Tween _panelMove;
    Tween _showMove;
};

}  // namespace Qelta::Game
