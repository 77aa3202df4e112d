/*
 * Runs the room itself: it loads the saved things into _itemPool, lets one at a time be selected
 * and changed, and saves the result. Things at rest have even sorting orders, which leaves the odd
 * ones for the selected thing to stand between two others. Selecting closes the gap that the thing
 * leaves, and OnClickUnselect numbers the whole room anew. Save hands the pool and _storage to the
 * player's record, and SaveManager then writes the file. Things taken out of the room are switched
 * off and stay in the pool, where CreateItem finds them again.
 */
#include "collections/decor/free_mode_scene.h"

#include <algorithm>

#include "collections/decor/free_item.h"
#include "collections/decor/free_mode_manager.h"
#include "collections/decor/recycle_bin.h"
#include "collections/decor/resize_bar.h"
#include "collections/decor/shop_buttons.h"
#include "collections/decor/shop_lists.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "framework/audio/sound_manager.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/input/sprite_button.h"
#include "levelplay/popups/pause_popup.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "shell/config/define.h"

namespace Qelta::Game {
namespace {

using Template::Organization::ItemDrag;
using Look = FreeItem::Look;

constexpr float PopSeconds = 0.5f;
constexpr float PanelSeconds = 0.5f;
constexpr float PanelLift = 150;  // pixels above the thing
// With things at 0, 2 and 4, one at 3 is in front of the second and behind the third, and no other
// order has to change.
constexpr int OrderStep = 2;

void Click() {
    SoundManager::I().PlaySFX("Sfx-Click");
}

// Puts the room's number before the caller's own entries; without any, the number goes alone.
Logistic::EventData RoomEvent(std::initializer_list<Logistic::EventEntry> more = {}) {
    Logistic::EventData data{{"level_id", FreeModeManager::I().CurrentRoom()}};
    data.insert(data.end(), more);
    return data;
}

}  // namespace

void FreeModeScene::Controller::Describe(Type<Controller>& type) {
    type.Field("container", &Controller::container).Required();
    type.Field("btnUp", &Controller::btnUp).Required();
    type.Field("btnDown", &Controller::btnDown).Required();
    type.Field("btnFlip", &Controller::btnFlip).Required();
    type.Field("btnDelete", &Controller::btnDelete).Required();
}

void FreeModeScene::Describe(Type<FreeModeScene>& type) {
    type.Field("_screenShotCamera", &FreeModeScene::_screenShotCamera).Required();
    type.Field("_snapshotSize", &FreeModeScene::_snapshotSize);
    type.Field("_btnPause", &FreeModeScene::_btnPause).Required();
    type.Field("_btnUnselect", &FreeModeScene::_btnUnselect).Required();
    type.Field("_btnEditMode", &FreeModeScene::_btnEditMode).Required();
    type.Field("_btnBasicMode", &FreeModeScene::_btnBasicMode).Required();
    // The groups held by value aren't marked as required themselves; their own Describe marks the
    // references inside them.
    type.Field("_pnlController", &FreeModeScene::_pnlController);
    type.Field("_resizeBar", &FreeModeScene::_resizeBar).Required();
    type.Field("_recycleBin", &FreeModeScene::_recycleBin).Required();
    type.Field("_roomBackground", &FreeModeScene::_roomBackground).Required();
    type.Field("_itemStartPoint", &FreeModeScene::_itemStartPoint).Required();
    type.Field("_item", &FreeModeScene::_item).Required();
    type.Field("_inventoryBox", &FreeModeScene::_inventoryBox).Required();
    type.Field("_margins", &FreeModeScene::_margins);
    type.Field("_btnShow", &FreeModeScene::_btnShow).Required();
    type.Field("_btnHide", &FreeModeScene::_btnHide).Required();
    type.Field("_rectPanelItem", &FreeModeScene::_rectPanelItem).Required();
    type.Field("_rectPanelTab", &FreeModeScene::_rectPanelTab).Required();
    type.Field("_category", &FreeModeScene::_category);
    type.Field("_tab", &FreeModeScene::_tab);
    type.Field("_pnlItem", &FreeModeScene::_pnlItem);
    type.Field("_pnlCoins", &FreeModeScene::_pnlCoins);
    type.Field("_pnlStorage", &FreeModeScene::_pnlStorage);
}

void FreeModeScene::OnCreate() {
    _btnPause->OnClick.Add(*this, &FreeModeScene::OnClickPause);
    _btnUnselect->OnClick.Add(*this, [this](auto&) {
        // The room lies behind the interface, and only a tap on the room itself ends the selection.
        const auto fingers = Input().Fingers();
        // A press that comes without any finger counts as one on the room.
        if (fingers.empty() || !fingers.front().startedOverInterface) OnClickUnselect();
    });
    _btnBasicMode->OnClick.Add(*this, &FreeModeScene::OnClickBasicMode);
    _btnEditMode->OnClick.Add(*this, &FreeModeScene::OnClickEditMode);
    _pnlController.btnUp->OnClick.Add(*this, &FreeModeScene::OnClickUp);
    _pnlController.btnDown->OnClick.Add(*this, &FreeModeScene::OnClickDown);
    _pnlController.btnFlip->OnClick.Add(*this, &FreeModeScene::OnClickFlip);
    _pnlController.btnDelete->OnClick.Add(*this, &FreeModeScene::OnClickDelete);
    _resizeBar->onResize.Add(*this, &FreeModeScene::OnResize);
    _recycleBin->onReleaseItem.Add(*this, &FreeModeScene::ReleaseItem);

    // The sound is made here and not in ShowShopScroll, which OnClickShop and OnClickCoins call
    // too; a press there would sound twice.
    _category.btnFurniture->button().OnClick.Add(*this,
                                                 [this] { Click(), ShowShopScroll(ItemTab::Furniture, ""); });
    _category.btnDeco->button().OnClick.Add(*this, [this] { Click(), ShowShopScroll(ItemTab::Deco, ""); });
    _category.btnAppliances->button().OnClick.Add(
        *this, [this] { Click(), ShowShopScroll(ItemTab::Appliances, ""); });
    _category.btnCoins->button().OnClick.Add(*this, &FreeModeScene::OnClickCoins);
    _tab.btnStorage->button().OnClick.Add(*this, &FreeModeScene::OnClickStorage);
    _tab.btnShop->button().OnClick.Add(*this, [this] { Click(), OnClickShop(); });
    _tab.inpSearch->OnSubmit.Add(*this, &FreeModeScene::Search);
    _tab.inpSearch->OnFocusLost.Add(*this, &FreeModeScene::Search);
    _pnlCoins.adsItem->btnWatch().OnClick.Add(*this, &FreeModeScene::OnClickWatchAds);
    _btnShow->OnClick.Add(*this, &FreeModeScene::OnClickShow);
    _btnHide->OnClick.Add(*this, &FreeModeScene::OnClickHide);
}

// The manager must have its current room by now, since the background and the things are both
// taken from it.
void FreeModeScene::OnStart() {
    FreeModeManager& manager = FreeModeManager::I();
    // The bar is shown and hidden through its parent, here as in ShowPnlController and
    // HidePnlController.
    _resizeBar->Self().Parent()->SetActive(false);
    _pnlController.container->SetActive(false);
    // The box stays clear until OnClickDelete fades it in for a thing that flies there.
    _inventoryBox->SetColor(_inventoryBox->GetColor().WithAlpha(0));
    if (const auto* room = manager.Config().FindRoom(manager.CurrentRoom())) {
        _roomBackground->SetSprite(room->room);
    } else {
        Log::Error("There is no room {} to decorate", manager.CurrentRoom());
    }
    OnClickShop();
    // Comes before LoadItem, because NewItem passes the present mode on to the things it makes.
    SetMode(FreeMode::Edit);
    LoadItem();
    Logistic::FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::FREE_MODE_SELECT, RoomEvent());
}

// Updates the record only, without a snapshot or a write to the file. When the whole program ends,
// OnAppQuit does the saving instead.
void FreeModeScene::OnDestroy() {
    // What has been moved since the last save; the rest is in the record already.
    if (!World::Current().IsQuitting()) Save(false);
}

// The save system writes at the first of a focus loss and a pause, which may come before this hears of
// either: so the room goes into the file itself.

void FreeModeScene::OnAppFocus(bool isFocused) {
    if (!isFocused) SaveNow();
}

void FreeModeScene::OnAppPause(bool isPaused) {
    if (!isPaused) return;
    // A pause also renews the snapshot, which a mere loss of focus doesn't.
    Save(true);
    SaveManager::I().Save();
}

void FreeModeScene::OnAppQuit() {
    SaveNow();
}

// The room.

void FreeModeScene::LoadItem() {
    FreeModeManager& manager = FreeModeManager::I();
    const auto [items, storage] = manager.GetFreeRoomData();
    _min = 0;
    _max = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const FreeRoomItemData& saved = items[i];
        FreeItem& item = NewItem();
        const int order = OrderStep * static_cast<int>(i);
        // The catalogue's answer is used without a test for null, because GetFreeRoomData has left
        // out the things it doesn't know.
        ShowItem(item, *manager.Config().FindItem(saved.id, static_cast<ItemTab>(saved.tab)), order,
                 saved.isFlipX);
        item.Self().SetLocalPosition(Vec3(saved.positionX, saved.positionY, saved.positionZ));
        // A saved scale outside the bar's range is brought to its nearer end.
        item.Self().SetLocalScale(glm::clamp(saved.scale, ResizeBar::min, ResizeBar::max));
        _max = order;
    }
    _storage = storage;
}

// Makes a thing under the start point and adds it to the pool. The handlers are added here, once
// in a thing's life, so a spare one that is used again must not pass through here a second time.
FreeItem& FreeModeScene::NewItem() {
    FreeItem& item = _item.Instantiate(_itemStartPoint.Get());
    _onChangeMode.Add(item, &FreeItem::OnChangeMode);
    // The event was raised before this thing listened to it, so the mode is told directly.
    item.OnChangeMode(_mode == FreeMode::Edit);
    item.OnBeginDrag2.Add(*this, &FreeModeScene::OnSelectItem);
    item.OnDrop2.Add(*this, &FreeModeScene::OnDrop2);
    _itemPool.emplace_back(&item);
    return item;
}

void FreeModeScene::ShowItem(FreeItem& item, const FreeModeConfig::ItemConfig& config, int order,
                             bool isFlipped) {
    item.Self().SetActive(true);
    item.ShowItem(config, order, isFlipped);
    // A spare thing may still have the look and the drag setting of its earlier use.
    item.SetLook(Look::Default);
    item.SetCanDrag(true);
}

FreeItem& FreeModeScene::CreateItem(const FreeModeConfig::ItemConfig& config) {
    // The selection ends first: the new thing lands near the middle, where the panel of a selected one would
    // hide it from the finger.
    if (_currentItem) OnClickUnselect();
    // Both conditions are needed. A thing that is still flying off is no longer placed but is
    // active, and the end of its flight would switch off whatever had been made of it.
    const auto spare = std::ranges::find_if(
        _itemPool, [](const Ref<FreeItem>& item) { return !item->IsPlaced() && !item->Self().IsActive(); });
    // Read before NewItem runs, which would put the new thing itself at the end of the pool.
    const int lastOrder = _itemPool.empty() ? 0 : _itemPool.back()->SortingOrder();
    FreeItem& item = spare != _itemPool.end() ? **spare : NewItem();
    ShowItem(item, config, lastOrder + OrderStep, false);
    // The new thing is on top, and the others can be brought up to it.
    _max = std::max(_max, item.SortingOrder());

    // Where it lands is known now, and saved as its place before it gets there.
    const float x = Random().Range(-1.5f, 1.5f);
    const float y = Random().Range(-1.f, 1.f);
    const Vec3 landing(x, y, 0);
    Object& object = item.Self();
    // The pop-in starts from nothing in the middle, and the two tweens below bring size and place
    // up together.
    object.SetLocalScale(0);
    object.SetLocalPosition(Vec3(0));
    item.SetRestingPlace(landing);
    Tweens::LocalMove(object, landing, PopSeconds).OnComplete(item, [this, &item] {
        // Cleared before the save, so that from now on the thing's own position counts.
        item.SetRestingPlace(std::nullopt);
        // The scale tween lasts just as long and may have its last step still to come, so the full
        // size is set before the save reads it.
        item.Self().SetLocalScale(1);
        Save(false);
    });
    Tweens::Scale(object, 1, PopSeconds);
    return item;
}

// Sets dragging for the whole pool and brings the looks in line with _currentItem. Anyone who
// changes the selection has to do so before this call.
void FreeModeScene::ResetAll(bool canDrag) {
    for (const Ref<FreeItem>& item : _itemPool) {
        item->SetCanDrag(canDrag);
        item->SetLook(item.Get() == _currentItem.Get() ? Look::Selected : Look::Default);
    }
}

// Called when a drag begins. The panel goes away while the thing moves, and OnDrop2 brings it
// back.
void FreeModeScene::OnSelectItem(ItemDrag& dragged) {
    auto* item = dynamic_cast<FreeItem*>(&dragged);
    if (!item) return;
    HidePnlController();
    _recycleBin->Watch(*item);
    if (FreeItem* current = _currentItem.Get()) {
        // The others have made room for this thing already; going on would move them down a second
        // time.
        if (current == item) return;
        // Numbers the room evenly again, which the shift below relies on.
        OnClickUnselect();
    }
    _currentItem = item;
    item->SetLook(Look::Selected);
    item->SetCanDrag(true);
    // The bar takes over the thing's present scale, so that it doesn't start from that of the last
    // one.
    _resizeBar->SetScale(item->Self().LocalScale().x);
    if (_mode != FreeMode::Edit) return;
    for (const Ref<FreeItem>& other : _itemPool) {
        // Closes the gap: with orders 0, 2, 4 and 6 and the thing at 2 selected, the others become
        // 0, 2 and 4.
        if (other.Get() != item && other->IsPlaced() && other->SortingOrder() > item->SortingOrder())
            other->SetSortingOrder(other->SortingOrder() - OrderStep);
    }
    // Now the highest order among the others, 4 in that case, which is the limit that OnClickUp
    // tests.
    _max -= OrderStep;
}

void FreeModeScene::OnDrop2(ItemDrag& dropped) {
    auto* item = dynamic_cast<FreeItem*>(&dropped);
    // A thing that the bin has taken isn't placed any more, and ReleaseItem has saved the room
    // without it.
    if (!item || !item->IsPlaced()) return;
    if (_mode == FreeMode::Edit && _currentItem) ShowPnlController();
    Save(false);
}

void FreeModeScene::ShowPnlController() {
    const FreeItem* item = _currentItem.Get();
    const Camera* camera = Camera::Main();
    if (!item || !camera) return;
    Object& panel = *_pnlController.container;
    RectTransform& rect = panel.GetRect();
    const Rect screen = panel.Parent()->GetRect().WorldRect();
    // The panel's own size keeps it on the screen, clear of the bars, whatever the screen's shape.
    const Vec2 half = rect.Size() * 0.5f;
    // The limits hold for the panel's centre. On a screen 1000 wide, with margins of 20 and a
    // panel of 300, x stays between 170 and 830, and a thing at 50 has its panel at 170.
    const Vec2 low = screen.min + Vec2(_margins.x, _margins.y) + half;
    // If the screen is too small for panel and margins, the upper limit would fall below the lower
    // one, which clamp doesn't allow; both are then the lower.
    const Vec2 high = glm::max(low, screen.max - Vec2(_margins.z, _margins.w) - half);
    const Vec2 wanted =
        Vec2(camera->WorldToScreenPoint(item->Self().Position())) + Vec2(0, PanelLift + half.y);
    panel.SetPosition(Vec3(glm::clamp(wanted, low, high), 0));
    panel.SetActive(true);
    _resizeBar->Self().Parent()->SetActive(true);
    _panelScale.Kill();
    _panelScale = Tweens::Scale(panel, 1, PanelSeconds).From(0.f).SetEase(Ease::OutBack);
}

void FreeModeScene::HidePnlController() {
    _panelScale.Kill();
    _pnlController.container->SetActive(false);
    _resizeBar->Self().Parent()->SetActive(false);
}

// Finds the thing directly behind the selected one. That one stands at an odd order, say 3, so its
// neighbour is at 2; at -1 there is nothing behind it and the mark is cleared.
void FreeModeScene::SetNearestBelow(FreeItem& item) {
    const int below = item.SortingOrder() - 1;
    const auto found = std::ranges::find_if(_itemPool, [&](const Ref<FreeItem>& other) {
        return other.Get() != &item && other->IsPlaced() && other->SortingOrder() == below;
    });
    item.SetNearestItem(found != _itemPool.end() ? found->Get() : nullptr);
}

// Ends the selection and gives the placed things the orders 0, 2, 4 and so on again. Orders of 0,
// 2, 3 and 4 become 0, 2, 4 and 6, so the odd place turns into a regular one.
void FreeModeScene::OnClickUnselect() {
    if (FreeItem* current = _currentItem.Get()) {
        current->SetLook(Look::Default);
        current->SetNearestItem(nullptr);
    }
    _currentItem = nullptr;
    HidePnlController();
    // PlacedData goes through the pool in this order, and LoadItem takes the layers from the saved
    // list, so the sort carries the layering into the next save.
    std::ranges::sort(_itemPool, {}, [](const Ref<FreeItem>& item) { return item->SortingOrder(); });
    // One step below zero, so that the first thing gets 0. With nothing placed it stays at -2, and
    // the next new thing raises it.
    _max = -OrderStep;
    for (const Ref<FreeItem>& item : _itemPool) {
        // Things that are put away use up no number, or the layers would have holes.
        if (!item->IsPlaced()) continue;
        _max += OrderStep;
        item->SetSortingOrder(_max);
    }
    ResetAll(true);
}

void FreeModeScene::OnClickUp() {
    FreeItem* item = _currentItem.Get();
    if (!item) return;
    Click();
    // With the others at 0, 2 and 4, _max is 4: a thing at 3 goes to 5, in front of them all, and
    // at 5 it stops.
    if (item->SortingOrder() > _max) return;
    item->SetSortingOrder(item->SortingOrder() + OrderStep);
    SetNearestBelow(*item);
    Save(false);
}

void FreeModeScene::OnClickDown() {
    FreeItem* item = _currentItem.Get();
    if (!item) return;
    Click();
    // The mirror of OnClickUp: from 1 the thing goes to -1, behind the one at 0, and there it
    // stops.
    if (item->SortingOrder() < _min) return;
    item->SetSortingOrder(item->SortingOrder() - OrderStep);
    SetNearestBelow(*item);
    Save(false);
}

void FreeModeScene::OnClickFlip() {
    FreeItem* item = _currentItem.Get();
    if (!item) return;
    Click();
    item->SetFlipped(!item->IsFlipped());
    Save(false);
}

// Follows the bar without saving; the next save takes the scale along.
void FreeModeScene::OnResize(float scale) {
    if (FreeItem* item = _currentItem.Get()) item->Self().SetLocalScale(scale);
}

// Puts the selected thing into the storage. All data is settled and written before the tweens
// begin, so leaving in the middle of the flight loses nothing.
void FreeModeScene::OnClickDelete() {
    FreeItem* item = _currentItem.Get();
    if (!item) {
        Log::Error("Nothing is selected to put away");
        return;
    }
    Click();
    // Into storage first, and then the flight.
    item->SetPlaced(false);
    item->SetNearestItem(nullptr);
    AddToStorage(item->ID(), item->Tab(), 1);
    SaveNow();
    ShowStorageScroll(true);

    _boxFade.Kill();
    _boxFade = Tweens::Fade(*_inventoryBox, 1, 0.25f).OnComplete(*this, [this] {
        // Kept in the same handle, so that the next delete can stop the fading out as well as the
        // fading in.
        _boxFade = Tweens::Fade(*_inventoryBox, 0, 0.5f).SetDelay(0.5f);
    });
    HidePnlController();
    Object& object = item->Self();
    const Camera* camera = Camera::Main();
    // The box belongs to the interface and its position is in pixels, so it is turned into a place
    // in the room. The thing keeps its own z on the way.
    const Vec3 box = camera ? camera->ScreenToWorldPoint(Vec2(_inventoryBox->Self().Position())) : Vec3(0);
    Tweens::Scale(object, 0, 0.5f).SetDelay(0.25f);
    Tweens::Move(object, Vec3(Vec2(box), object.Position().z), 0.25f)
        .SetDelay(0.25f)
        .OnComplete(*item, [item] {
            item->Self().SetActive(false);
            item->Self().SetLocalScale(1);
        });
    // The selection goes before ResetAll, which would otherwise give the thing its selected look
    // again.
    _currentItem = nullptr;
    ResetAll(true);
}

// Called by the bin. Unlike OnClickDelete it adds nothing to the storage, so the thing is gone for
// good once SaveNow has run.
void FreeModeScene::ReleaseItem(FreeItem& item) {
    if (std::ranges::find(_itemPool, &item, &Ref<FreeItem>::Get) == _itemPool.end() ||
        &item != _currentItem.Get()) {
        Log::Error("Only the selected thing can be thrown out");
        return;
    }
    Logistic::FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::FREE_MODE_REMOVE_ITEM,
                                            RoomEvent({{"item_id", item.ID()}}));
    _currentItem = nullptr;
    item.SetPlaced(false);
    item.SetNearestItem(nullptr);
    item.SetLook(Look::Default);
    SaveNow();
    Tweens::Scale(item.Self(), 0, 0.25f).OnComplete(item, [&item] {
        // Switched off and not placed, the thing is now a spare one for CreateItem, with its scale
        // back at 1.
        item.Self().SetActive(false);
        item.Self().SetLocalScale(1);
    });
}

void FreeModeScene::OnClickPause() {
    Click();
    ResetAll(true);
    UIManager::I().Open(Define::UIName::PAUSE_FREEMODE_POPUP(), PauseFreeModePopupParam{});
    HidePnlController();
    Save(true);
    SaveManager::I().Save();
}

// A mode's button shows while that mode is on, so a press on it leads to the other mode; the same
// holds for OnClickEditMode.
void FreeModeScene::OnClickBasicMode() {
    Click();
    SetMode(FreeMode::Edit);
    if (FreeItem* item = _currentItem.Get()) {
        item->SetSortingOrder(item->SortingOrder() - 1);
        ShowPnlController();
    }
}

void FreeModeScene::OnClickEditMode() {
    Click();
    SetMode(FreeMode::Basic);
    HidePnlController();
}

void FreeModeScene::SetMode(FreeMode mode) {
    _mode = mode;
    _btnEditMode->Self().SetActive(mode == FreeMode::Edit);
    _btnBasicMode->Self().SetActive(mode == FreeMode::Basic);
    // Reaches the things made so far; later ones learn the mode in NewItem.
    _onChangeMode.Raise(mode == FreeMode::Edit);
}

std::vector<FreeRoomItemData> FreeModeScene::PlacedData() const {
    std::vector<FreeRoomItemData> placed;
    for (const Ref<FreeItem>& item : _itemPool) {
        if (item && item->IsPlaced()) placed.push_back(item->Data());
    }
    return placed;
}

// Brings the player's record up to date, but doesn't write the file; callers that need it there
// call SaveManager afterwards.
void FreeModeScene::Save(bool withSnapshot) {
    if (withSnapshot) {
        // Neither a selection's tint nor a button may show in the picture.
        std::vector<std::pair<FreeItem*, Look>> looks;
        for (const Ref<FreeItem>& item : _itemPool) {
            // The looks are noted one by one, because a selected thing and a nearest one may both
            // be tinted and each must get its own back.
            looks.emplace_back(item.Get(), item->GetLook());
            item->SetLook(Look::Default);
        }
        FreeModeManager::I().SaveScreenShot(CaptureCamera(*_screenShotCamera, PixelSize(_snapshotSize)));
        for (const auto& [item, look] : looks) item->SetLook(look);
    }
    FreeModeManager::I().SaveFreeRoomData(PlacedData(), _storage);
}

void FreeModeScene::SaveNow() {
    Save(false);
    SaveManager::I().Save();
}

// Changes the count of one kind of thing, found by id and tab together, as the catalogue does.
// Adding 1 to a missing entry creates it, taking the last one erases it, and taking from a missing
// entry does nothing, so no entry is left at 0 or below by a change here.
void FreeModeScene::AddToStorage(int id, ItemTab tab, int amount) {
    const auto found = std::ranges::find_if(_storage, [&](const StorageItemData& entry) {
        return entry.id == id && entry.tab == static_cast<int>(tab);
    });
    if (found != _storage.end()) {
        found->amount += amount;
        if (found->amount <= 0) _storage.erase(found);
    } else if (amount > 0) {
        _storage.push_back({.id = id, .tab = static_cast<int>(tab), .amount = amount});
    }
}

}  // namespace Qelta::Game
