// The panel of the room editor: the shop, the storage and the coins for an ad.

#include <algorithm>

#include "collections/decor/free_item.h"
#include "collections/decor/free_mode_manager.h"
#include "collections/decor/free_mode_scene.h"
#include "collections/decor/shop_buttons.h"
#include "collections/decor/shop_lists.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "framework/audio/sound_manager.h"
#include "framework/save/save_manager.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "shell/ads/popup_ads.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr float PanelUpY = 0;       // anchored y of the panel when it is up
constexpr float PanelDownY = -760;  // and when it is down, out of sight
// The button moves against the panel: it stands at 230 while the panel is down and at -120 while
// it is up.
constexpr float ShowButtonUpY = 230;
constexpr float ShowButtonDownY = -120;
constexpr auto AdPlacement = "popup_win_continue";

void Click() {
    SoundManager::I().PlaySFX("Sfx-Click");
}

}  // namespace

void FreeModeScene::Category::Describe(Type<Category>& type) {
    type.Field("btnFurniture", &Category::btnFurniture).Required();
    type.Field("btnDeco", &Category::btnDeco).Required();
    type.Field("btnAppliances", &Category::btnAppliances).Required();
    type.Field("btnCoins", &Category::btnCoins).Required();
}

void FreeModeScene::Tab::Describe(Type<Tab>& type) {
    type.Field("btnStorage", &Tab::btnStorage).Required();
    type.Field("btnShop", &Tab::btnShop).Required();
    type.Field("inpSearch", &Tab::inpSearch).Required();
}

void FreeModeScene::PanelItem::Describe(Type<PanelItem>& type) {
    type.Field("container", &PanelItem::container).Required();
    type.Field("itemScrollView", &PanelItem::itemScrollView).Required();
}

void FreeModeScene::PanelItemCoins::Describe(Type<PanelItemCoins>& type) {
    type.Field("container", &PanelItemCoins::container).Required();
    type.Field("adsItem", &PanelItemCoins::adsItem).Required();
}

void FreeModeScene::PanelStorage::Describe(Type<PanelStorage>& type) {
    type.Field("container", &PanelStorage::container).Required();
    type.Field("storageScrollView", &PanelStorage::storageScrollView).Required();
}

// Makes no click sound itself, since OnStart calls it without a press and OnClickShow has sounded
// one already. All three containers are switched off first, and ShowShopScroll then switches on
// the one that its tab needs.
void FreeModeScene::OnClickShop() {
    _tab.btnStorage->Select(false);
    _tab.btnShop->Select(true);
    _pnlStorage.container->SetActive(false);
    _pnlItem.container->SetActive(false);
    _pnlCoins.container->SetActive(false);
    _tab.inpSearch->Self().SetActive(true);
    ShowShopScroll(ItemTab::Furniture, "");
}

// Leaves _currentTab at the last shop category. Search therefore can't tell from the tab that the
// storage is open, and looks at the item container, which is switched off here before the search
// field is.
void FreeModeScene::OnClickStorage() {
    Click();
    _tab.btnStorage->Select(true);
    _tab.btnShop->Select(false);
    _pnlStorage.container->SetActive(true);
    _pnlItem.container->SetActive(false);
    _pnlCoins.container->SetActive(false);
    _tab.inpSearch->Self().SetActive(false);
    // ShowShopScroll switches these on again when the shop comes back.
    for (const auto& button :
         {_category.btnFurniture, _category.btnDeco, _category.btnAppliances, _category.btnCoins})
        button->Self().SetActive(false);
    ShowStorageScroll(false);
}

void FreeModeScene::OnClickCoins() {
    Click();
    // The cell is filled before its container shows, so that it opens with the present waiting
    // time.
    _pnlCoins.adsItem->ShowItem(FreeModeManager::I().Config().coinOffers,
                                FreeModeManager::I().GetNextAdsTime());
    ShowShopScroll(ItemTab::Coins, "");
}

void FreeModeScene::OnClickShow() {
    Click();
    _btnHide->Self().SetActive(true);
    OnClickShop();
    // A move that is still under way from a quick hide is stopped first; otherwise two tweens
    // would pull at the same y.
    _showMove.Kill();
    _showMove =
        Tweens::AnchoredMoveY(_btnShow->Self().GetRect(), ShowButtonDownY, 0.5f).SetEase(Ease::InBack);
    _panelMove.Kill();
    // The delay is as long as the button's way down, so the panel starts to rise when the button
    // is gone and is up after 1.25 seconds.
    _panelMove = Tweens::AnchoredMoveY(_rectPanelItem->GetRect(), PanelUpY, 0.75f)
                     .SetDelay(0.5f)
                     .SetEase(Ease::OutBack);
}

void FreeModeScene::OnClickHide() {
    Click();
    // The button waits below the screen edge, and starts up half a second into the panel's fall of
    // 0.75 seconds.
    _btnShow->Self().SetActive(true);
    _btnHide->Self().SetActive(false);
    _panelMove.Kill();
    _panelMove = Tweens::AnchoredMoveY(_rectPanelItem->GetRect(), PanelDownY, 0.75f).SetEase(Ease::InBack);
    _showMove.Kill();
    _showMove = Tweens::AnchoredMoveY(_btnShow->Self().GetRect(), ShowButtonUpY, 0.5f).SetDelay(0.5f);
}

// Opens a shop category with the search text set to the key. _currentTab has to be set before
// FillShop, which takes the category from it, as BuyItem does later.
void FreeModeScene::ShowShopScroll(ItemTab tab, std::string_view key) {
    _tab.inpSearch->SetText(key);
    _currentTab = tab;
    const std::pair<Ref<ButtonCategory>, ItemTab> buttons[] = {{_category.btnFurniture, ItemTab::Furniture},
                                                               {_category.btnDeco, ItemTab::Deco},
                                                               {_category.btnAppliances, ItemTab::Appliances},
                                                               {_category.btnCoins, ItemTab::Coins}};
    for (const auto& [button, buttonTab] : buttons) {
        button->Self().SetActive(true);
        button->Select(buttonTab == tab);
    }
    // The coins have a container of their own and no list to search, so FillShop is left out for
    // them.
    const bool isCoins = tab == ItemTab::Coins;
    _pnlItem.container->SetActive(!isCoins);
    _pnlCoins.container->SetActive(isCoins);
    if (!isCoins) FillShop(key);
}

// Runs on submit and on loss of focus, so one key may come twice; the second time just builds the
// same list again. A call that comes while the coins or the storage are open is dropped.
void FreeModeScene::Search(const std::string& key) {
    if (_currentTab == ItemTab::Coins || !_pnlItem.container->IsActive()) return;
    FillShop(key);
}

void FreeModeScene::FillShop(std::string_view key) {
    std::vector<ItemScrollView::Entry> entries;
    for (const auto* item : FreeModeManager::I().Config().Search(_currentTab, key))
        entries.push_back({.id = item->id, .sprite = item->item, .price = item->price});
    // The list gives back only an id, and BuyItem looks it up in _currentTab. So the tab may
    // change only together with the list, or while the list is hidden, as it is for the coins.
    _pnlItem.itemScrollView->ShowScroll(std::move(entries), [this](int id) { BuyItem(id); });
}

// Takes the price, places the thing and saves both. Everything that can refuse the purchase comes
// before the first change, so a refused one leaves coins and room as they were.
void FreeModeScene::BuyItem(int id) {
    const FreeModeConfig::ItemConfig* config = FreeModeManager::I().Config().FindItem(id, _currentTab);
    if (!config) {
        Log::Error("The shop has no thing {} in the category {}", id, static_cast<int>(_currentTab));
        return;
    }
    UserData& player = UserData::I();
    // A price equal to the coins is accepted: 100 coins buy a thing for 100 and leave 0, while a
    // price of 101 ends here.
    if (player.Coin() < config->price) return;
    player.SetCoin(player.Coin() - config->price);
    Logistic::FirebaseManager::I().LogEvent(Logistic::FirebaseCommonEvent::FREE_MODE_APPLY_ITEM,
                                            {{"level_id", FreeModeManager::I().CurrentRoom()},
                                             {"item_id", config->id},
                                             {"item_category", static_cast<int>(config->tab)},
                                             {"coins", config->price}});
    CreateItem(*config);
    // The coins and the thing go into the file together, before the thing has landed.
    Save(false);
    // Save only updates the player's record; this call sends it on to the file.
    SaveManager::I().Save();
    ResetAll(true);
}

// Builds the list from _storage, the scene's working copy, and passes over entries that are used
// up or that the catalogue doesn't have. The position is kept only after a thing is put away;
// opening the tab or taking a thing out passes false.
void FreeModeScene::ShowStorageScroll(bool keepPosition) {
    const FreeModeConfig& config = FreeModeManager::I().Config();
    std::vector<StorageScrollView::Entry> entries;
    for (const StorageItemData& stored : _storage) {
        const auto tab = static_cast<ItemTab>(stored.tab);
        const auto* item = config.FindItem(stored.id, tab);
        if (stored.amount > 0 && item)
            entries.push_back({.id = stored.id, .tab = tab, .sprite = item->item, .amount = stored.amount});
    }
    _pnlStorage.storageScrollView->ShowScroll(
        std::move(entries), [this](int id, ItemTab tab) { PickFromStorage(id, tab); }, keepPosition);
}

// Moves one thing from the storage into the room. The catalogue is asked first, so that nothing is
// taken out that couldn't be shown.
void FreeModeScene::PickFromStorage(int id, ItemTab tab) {
    const FreeModeConfig::ItemConfig* config = FreeModeManager::I().Config().FindItem(id, tab);
    if (!config) return;
    // An amount of 2 becomes 1 and the cell stays; an amount of 1 becomes 0, and the entry is
    // erased before the list is built anew.
    AddToStorage(id, tab, -1);
    ShowStorageScroll(false);
    CreateItem(*config);
    // Both changes are made by now, so this one save has the thing in the room and no longer in
    // the storage.
    Save(false);
    SaveManager::I().Save();
}

void FreeModeScene::OnClickWatchAds() {
    Click();
    // The manager lives on, so the coins come even if the room is left while the ad shows.
    const bool isShown = WatchRewardedAd(FreeModeManager::I(), AdPlacement, true, [] {
        FreeModeManager& manager = FreeModeManager::I();
        if (const auto* offer = manager.Config().FindOffer(FreeModeConfig::ItemCoinOffer::Item::Ads))
            UserData::I().SetCoin(UserData::I().Coin() + offer->reward);
        manager.WatchAds();
        // Comes after the coins and the new waiting time, so that the file gets both.
        SaveManager::I().Save();
    });
    if (!isShown) return;
    // The cell follows the new time once the ad has ended.
    Run([](FreeModeScene& self) -> Task<> {
        const int64_t before = FreeModeManager::I().GetNextAdsTime();
        while (FreeModeManager::I().GetNextAdsTime() == before) co_await NextFrame();
        self._pnlCoins.adsItem->ShowItem(FreeModeManager::I().Config().coinOffers,
                                         FreeModeManager::I().GetNextAdsTime());
    }(*this));
}

}  // namespace Qelta::Game
