/*
 * Shows the pet's food and equipment as cells that can be tapped. A cell keeps a pointer to its
 * config and asks PetManager what the player owns, then picks between price, amount, lock and worn
 * mark. Taps go to PetManager, and the cell is redrawn from its callback or its events, not from a
 * guess at the outcome. OnSelected is raised after each handled tap, whatever came of it.
 */
#include "collections/pet/pet_item_cell_views.h"

#include <algorithm>

#include "collections/pet/item_notice_popup.h"
#include "collections/pet/pet_manager.h"
#include "engine/draw/sprite.h"
#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/notice_popup.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/define.h"

namespace Qelta::Game {
namespace {

// An item without an icon hides the image, so that the picture of an earlier item doesn't stay.
void ShowIcon(Image& image, const Asset<Sprite>& icon) {
    image.Self().SetActive(static_cast<bool>(icon));
    if (icon) image.SetSprite(icon);
}

void OpenItemNotice(std::string message) {
    // Open may give null, in which case the message is dropped.
    if (auto* notice = UIManager::I().Open<ItemNoticePopup>(Define::UIName::ITEM_NOTICE_POPUP))
        notice->Init(std::move(message));
}

bool IsWorn(const PetItemDataConfig& config) {
    const auto& worn = PetManager::I().EquippedItemConfigs();
    // Compares by ID and not by address, as the ID is what marks an item as unique.
    return std::ranges::any_of(worn, [&](const PetItemDataConfig* item) { return item->ID == config.ID; });
}

}  // namespace

// Food.

void PetItemCellView_Consumable::Describe(Type<PetItemCellView_Consumable>& type) {
    type.Field("_button", &PetItemCellView_Consumable::_button).Required();
    type.Field("_iconImage", &PetItemCellView_Consumable::_iconImage).Required();
    type.Field("_coinPanel", &PetItemCellView_Consumable::_coinPanel).Required();
    type.Field("_priceText", &PetItemCellView_Consumable::_priceText).Required();
    type.Field("_amountText", &PetItemCellView_Consumable::_amountText).Required();
}

void PetItemCellView_Consumable::OnCreate() {
    _button->OnClick.Add(*this, &PetItemCellView_Consumable::OnClick);
}

void PetItemCellView_Consumable::Init(const PetItemDataConfig& config) {
    // Only the address is kept, so the config must outlive the cell's use of it.
    _config = &config;
    ShowIcon(*_iconImage, config.Icon);
    _priceText->SetText(std::to_string(config.Price));
    UpdateData();
}

// Shows either the amount or the price, never both. With 3 portions owned the amount reads 3 and
// the coins are hidden; with none, or with a record whose amount is 0, the coins show.
void PetItemCellView_Consumable::UpdateData() {
    if (!_config) return;
    const PetConsumableItem* owned = PetManager::I().GetConsumableItemData(_config->ID);
    const bool hasPortion = owned && owned->Amount > 0;
    // The text's parent is switched, so whatever surrounds the number goes with it.
    _amountText->Self().Parent()->SetActive(hasPortion);
    if (hasPortion) _amountText->SetText(std::to_string(owned->Amount));
    _coinPanel->SetActive(!hasPortion);
}

void PetItemCellView_Consumable::OnClick() {
    if (!_config) return;
    SoundManager::I().PlaySFX("Sfx-Tap");
    const PetItemDataConfig& config = *_config;
    // The callback holds a Ref and tests it, because the cell may be gone by the time it is
    // called.
    PetManager::I().ConsumeItem(config, [self = Ref(*this)] {
        if (self) self->UpdateData();
    });
    OnSelected.Raise(config);
}

// Equipment.

void PetItemCellView_Equipment::Describe(Type<PetItemCellView_Equipment>& type) {
    type.Field("_button", &PetItemCellView_Equipment::_button).Required();
    type.Field("_iconImage", &PetItemCellView_Equipment::_iconImage).Required();
    type.Field("_lockImage", &PetItemCellView_Equipment::_lockImage).Required();
    type.Field("_coinPanel", &PetItemCellView_Equipment::_coinPanel).Required();
    type.Field("_priceText", &PetItemCellView_Equipment::_priceText).Required();
    type.Field("_equippedMark", &PetItemCellView_Equipment::_equippedMark);
}

void PetItemCellView_Equipment::OnCreate() {
    _button->OnClick.Add(*this, &PetItemCellView_Equipment::OnClick);
}

void PetItemCellView_Equipment::OnEnable() {
    PetManager::OnItemPurchased.WhileEnabled(*this, &PetItemCellView_Equipment::OnItemPurchased);
    // The event carries just an ID, so the cell redraws from the config it already has.
    PetManager::OnItemUnlocked.WhileEnabled(*this, [this](int id) {
        if (_config && _config->ID == id) Init(*_config);
    });
    // The worn mark follows the pet, which the cell's own taps and the gifts both dress.
    const auto refresh = [this](const PetItemDataConfig&) {
        // Takes no notice of which item changed: the cell looks its own state up again, so a mark
        // is put right even when the event was about another item.
        if (_config) Init(*_config);
    };
    PetManager::OnItemEquipped.WhileEnabled(*this, refresh);
    PetManager::OnItemUnEquipped.WhileEnabled(*this, refresh);
}

// Also serves as the refresh, so it sets each mark both on and off and can be run again at any
// time with the same config.
void PetItemCellView_Equipment::Init(const PetItemDataConfig& config) {
    _config = &config;
    // Null means that the player doesn't own the item, and the states below rest on that.
    _data = PetManager::I().GetItemData(config.ID);
    ShowIcon(*_iconImage, config.Icon);
    _iconImage->SetKeepsAspect(true);
    // Price and lock exclude each other, since a config has one kind. An owned item shows neither.
    const bool isForSale = !_data && config.Kind == EPetItemKind::Equipment_Purchasable;
    const bool isLocked = !_data && (config.Kind == EPetItemKind::Equipment_Unlockable ||
                                     config.Kind == EPetItemKind::Equipment_Event);
    _lockImage->SetActive(isLocked);
    _coinPanel->SetActive(isForSale);
    if (isForSale) _priceText->SetText(std::to_string(config.Price));
    if (_equippedMark) _equippedMark->SetActive(_data && IsWorn(config));
}

void PetItemCellView_Equipment::OnClick() {
    if (!_config) return;
    SoundManager::I().PlaySFX("Sfx-Tap");
    const PetItemDataConfig& config = *_config;
    PetManager& pet = PetManager::I();
    // Asks for ownership afresh and doesn't rely on _data, which dates from the last Init. An
    // owned item is put on or taken off; otherwise its kind decides between buying it and telling
    // how it is won.
    if (pet.GetItemData(config.ID)) {
        if (IsWorn(config)) {
            pet.UnEquipItem(config);
        } else {
            pet.EquipItem(config);
        }
    } else if (config.Kind == EPetItemKind::Equipment_Purchasable) {
        pet.PurchaseItem(config);
    } else if (config.Kind == EPetItemKind::Equipment_Unlockable) {
        // A config with no level gives 0 in the text.
        OpenItemNotice(
            Localise("STRING_UNLOCK_ITEM_BY_LEVEL_DESCRIPTION", config.Level ? config.Level->ID : 0));
    } else if (config.Kind == EPetItemKind::Equipment_Event) {
        OpenItemNotice(Localise("STRING_UNLOCK_ITEM_BY_CHRISTMAS_EVENT_DESCRIPTION"));
    }
    OnSelected.Raise(config);
}

void PetItemCellView_Equipment::OnItemPurchased(const PetItemDataConfig& config) {
    // The event may be about another cell's item, and without this test each listening cell would
    // open a notice.
    if (!_config || _config->ID != config.ID) return;
    // Redrawn before the notice opens, so the price is already gone behind it.
    Init(*_config);
    if (auto* notice = UIManager::I().Open<NoticePopup>(Define::UIName::NOTICE_POPUP(false))) {
        notice->Init({.NoticeText = Localise("STRING_PET_ITEM_PURCHASE_SUCCESSFUL"),
                      .ItemSprite = config.Icon,
                      .IsEnableCloseButton = false});
    }
}

}  // namespace Qelta::Game
