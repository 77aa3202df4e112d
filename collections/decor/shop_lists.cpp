/*
 * Fills two scrolling rows of item cells, one priced and one counted. Each row copies its entries
 * in through ShowScroll, acts as its scroller's source, and answers CellAt by taking a cell from
 * the template and binding one entry to it. The row's select callback is handed on to the cell, so
 * a tap travels from the button through the cell straight to whoever filled the row. The entries
 * must be in place before Reload, as CellAt reads them by index.
 */
#include "collections/decor/shop_lists.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"

namespace Qelta::Game {

void FreeItemCell::Describe(Type<FreeItemCell>& type) {
    type.Field("_imgItem", &FreeItemCell::_imgItem).Required();
    type.Field("_txtPrice", &FreeItemCell::_txtPrice).Required();
    type.Field("_btnSelect", &FreeItemCell::_btnSelect).Required();
}

void FreeItemCell::OnCreate() {
    // Subscribed once, here, while _id and _select are read at the moment of the tap. ShowItem can
    // therefore rebind the cell to another item without touching the button.
    _btnSelect->OnClick.Add(*this, [this] {
        SoundManager::I().PlaySFX("Sfx-Click");
        if (_select) _select(_id);
    });
}

void FreeItemCell::ShowItem(int id, const Asset<Sprite>& sprite, int price, std::function<void(int)> select) {
    _id = id;
    _select = std::move(select);
    _imgItem->SetSprite(sprite);
    _txtPrice->SetText(std::to_string(price));
}

void StorageItemCell::Describe(Type<StorageItemCell>& type) {
    type.Field("_imgItem", &StorageItemCell::_imgItem).Required();
    type.Field("_txtAmount", &StorageItemCell::_txtAmount).Required();
    type.Field("_btnSelect", &StorageItemCell::_btnSelect).Required();
}

void StorageItemCell::OnCreate() {
    _btnSelect->OnClick.Add(*this, [this] {
        SoundManager::I().PlaySFX("Sfx-Click");
        // The tab goes out with the id, so the receiver gets both halves of what was bound.
        if (_select) _select(_id, _tab);
    });
}

void StorageItemCell::ShowItem(int id, ItemTab tab, const Asset<Sprite>& sprite, int amount,
                               std::function<void(int, ItemTab)> select) {
    _id = id;
    _tab = tab;
    _select = std::move(select);
    _imgItem->SetSprite(sprite);
    _txtAmount->SetText(std::to_string(amount));
}

void ItemScrollView::Describe(Type<ItemScrollView>& type) {
    type.Field("_scroller", &ItemScrollView::_scroller).Required();
    type.Field("_cell", &ItemScrollView::_cell).Required();
    type.Field("_empty", &ItemScrollView::_empty);
    type.Field("_cellSize", &ItemScrollView::_cellSize).Positive();
}

void ItemScrollView::OnCreate() {
    _scroller->SetSource(*this);
}

void ItemScrollView::ShowScroll(std::vector<Entry> items, std::function<void(int)> selectItem) {
    _items = std::move(items);
    _selectItem = std::move(selectItem);
    // The empty notice is an optional field, hence the test.
    if (_empty) _empty->SetActive(_items.empty());
    _scroller->Reload();
}

Component& ItemScrollView::CellAt(int index) {
    FreeItemCell& cell = _scroller->TakeCell(_cell);
    // The cell must be bound on each call, since nothing here assumes what it showed before. An
    // index outside the entries makes at() throw.
    const Entry& entry = _items.at(index);
    cell.ShowItem(entry.id, entry.sprite, entry.price, _selectItem);
    return cell;
}

void StorageScrollView::Describe(Type<StorageScrollView>& type) {
    type.Field("_scroller", &StorageScrollView::_scroller).Required();
    type.Field("_cell", &StorageScrollView::_cell).Required();
    type.Field("_empty", &StorageScrollView::_empty);
    type.Field("_cellSize", &StorageScrollView::_cellSize).Positive();
}

void StorageScrollView::OnCreate() {
    _scroller->SetSource(*this);
}

void StorageScrollView::ShowScroll(std::vector<Entry> items, std::function<void(int, ItemTab)> selectItem,
                                   bool keepPosition) {
    // Read before the entries change, while the scroller still stands where the player left it.
    // Without keepPosition the fraction is 0, the start of the row.
    const float fraction = keepPosition ? _scroller->Fraction() : 0;
    _items = std::move(items);
    _selectItem = std::move(selectItem);
    if (_empty) _empty->SetActive(_items.empty());
    _scroller->Reload(fraction);
}

Component& StorageScrollView::CellAt(int index) {
    StorageItemCell& cell = _scroller->TakeCell(_cell);
    const Entry& entry = _items.at(index);
    cell.ShowItem(entry.id, entry.tab, entry.sprite, entry.amount, _selectItem);
    return cell;
}

}  // namespace Qelta::Game
