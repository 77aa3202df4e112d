/*
 * Keeps the pet's saved state and everything derived from it: the hunger status, the worn configs
 * and the catalogue lists. `SetData` loads and corrects the record, then `Init` sorts the
 * catalogue, charges the hunger of the time away and starts the timer. Later changes go through
 * the feeding, buying and equipping methods, which edit the record first and raise their event
 * afterwards. The save holds only IDs, so configs are looked up in `_itemConfigs`.
 */
#include "collections/pet/pet_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/util/time/date_text.h"
#include "framework/util/time/time_utils.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

// The pointer leads into the vector itself, so adding or removing records can invalidate it.
template <class R>
const R* FindByID(const std::vector<R>& records, int id) {
    const auto found = std::ranges::find(records, id, &R::ID);
    return found == records.end() ? nullptr : &*found;
}

bool IsGiven(const PetItemDataConfig& config) {
    return config.Kind == EPetItemKind::Equipment_Unlockable || config.Kind == EPetItemKind::Equipment_Event;
}

}  // namespace

void PetManager::Describe(Type<PetManager>& type) {
    type.Field("_config", &PetManager::_config);
    type.Field("_itemConfigs", &PetManager::_itemConfigs);
    type.Field("_defaultUnlockConfigs", &PetManager::_defaultUnlockConfigs);
    // Sorting brings equal IDs together: 3, 1, 3 becomes 1, 3, 3, and the rule fails. IDs must be
    // unique because a lookup stops at the first match.
    type.Rule("_itemConfigs", "holds two items of one ID", [](const PetManager& pet) {
        std::vector<int> ids;
        for (const Asset<PetItemDataConfig>& config : pet._itemConfigs) {
            if (config) ids.push_back(config->ID);
        }
        std::ranges::sort(ids);
        return std::ranges::adjacent_find(ids) == ids.end();
    });
    type.Rule("_defaultUnlockConfigs", "holds an item that is no equipment", [](const PetManager& pet) {
        return std::ranges::all_of(pet._defaultUnlockConfigs, [](const Asset<PetItemDataConfig>& config) {
            return !config || config->IsEquipment();
        });
    });
}

const PetDataConfig& PetManager::Config() const {
    static const PetDataConfig Defaults;
    return _config ? *_config : Defaults;
}

// Loading.

PetSaveData PetManager::GetDefaultData() const {
    SaveData data;
    // The default items are owned from the start but not worn, since `EquippedItemDataIDs` stays
    // empty.
    for (const Asset<PetItemDataConfig>& config : _defaultUnlockConfigs) {
        if (config) data.ItemDatas.push_back({config->ID});
    }
    return data;
}

void PetManager::SetData(const std::string& data) {
    // Put back after the load, so that correcting the values below doesn't alter whether the data
    // counts as changed.
    const bool wasChanged = DataChanged();
    Saveable::SetData(data);
    // A stored count may be any number; the game's own stay far below where adding to them overflows.
    constexpr int LargestAmount = 1'000'000'000;
    SaveData& record = EditData();
    record.FeedRatio = std::clamp(record.FeedRatio, 0, SaveData::MaxFeedRatio);
    for (PetConsumableItem& food : record.ItemConsumableDatas)
        food.Amount = std::clamp(food.Amount, 0, LargestAmount);
    SetDataChanged(wasChanged);
    // Status and worn configs follow from the record and must be rebuilt with it. Both work before
    // `Init`, as they read `_itemConfigs` and not the sorted lists.
    UpdateStatus();
    RebuildEquipped();
}

void PetManager::Init() {
    // A second run would start a second timer, and the pet would get hungry twice as fast.
    if (_isInitialized) return;
    _isInitialized = true;

    _itemConfigDic.clear();
    _purchasableItemConfigs.clear();
    _unlockableItemConfigs.clear();
    // Creates an entry for both types, so that a lookup finds a list even when the catalogue has
    // no such item.
    for (EPetItemType kind : {EPetItemType::Consumable, EPetItemType::Equipment}) _itemConfigDic[kind];
    for (const Asset<PetItemDataConfig>& config : _itemConfigs) {
        if (!config) continue;
        _itemConfigDic[config->ItemType()].push_back(config);
        if (config->Kind == EPetItemKind::Equipment_Purchasable) _purchasableItemConfigs.push_back(config);
        if (config->Kind == EPetItemKind::Equipment_Unlockable && config->Level)
            _unlockableItemConfigs.push_back(config);
    }

    // The hunger of the time away. A stamp that can't be read counts for nothing, and goes with the next
    // change.
    if (const auto stamp = DateText::Read(Data().LastTimeFeedRatioChanged)) {
        const double away = (TimeUtils::GetCurrentTime() - *stamp).TotalSeconds();
        // Only whole steps count. At 100 seconds a step, 3750 seconds away cost 37 points, and a
        // ratio of 50 drops to 13.
        const double lost = std::trunc(away / Config().SecondPerFeedRatio);
        // Bounded while still a double, because a very long absence could exceed what an int
        // holds. The limits lie one outside the valid range, and `SetFeedRatio` does the final
        // clamping.
        const double target = std::clamp(FeedRatio() - lost, -1.0, SaveData::MaxFeedRatio + 1.0);
        SetFeedRatio(static_cast<int>(target));
    }
    UpdateStatus();
    RebuildEquipped();
    RunTask(GetHungry());
}

Task<> PetManager::GetHungry() {
    while (true) {
        // The wait comes first, so the first point is lost a full step after `Init`. At 0 the loop
        // goes on waiting, and hunger resumes once the pet has been fed.
        co_await DelayRealtime(Config().SecondPerFeedRatio);
        if (FeedRatio() > 0) SetFeedRatio(FeedRatio() - 1);
    }
}

// The feed ratio.

void PetManager::SetFeedRatio(int value) {
    // Compares the value as asked for, before clamping: at a ratio of 0, a call with -1 still
    // renews the time stamp and raises the event with 0.
    if (value == FeedRatio()) return;
    SaveData& data = EditData();
    data.FeedRatio = std::clamp(value, 0, SaveData::MaxFeedRatio);
    // `Init` measures the time away from this stamp in the next run.
    DateText::WriteOver(data.LastTimeFeedRatioChanged, TimeUtils::GetCurrentTime());
    // Raised before the status is updated, so a listener that reads `PetStatusType` here still
    // gets the old one.
    OnFeedRatioChanged.Raise(data.FeedRatio);
    UpdateStatus();
}

// Both limits belong to the better status. With limits of 60 and 20, a ratio of 60 is Normal, 59
// and 20 are Hungry, and 19 is VeryHungry.
void PetManager::UpdateStatus() {
    const int ratio = FeedRatio();
    const PetDataConfig& config = Config();
    EPetStatusType status = EPetStatusType::Hungry;
    if (ratio >= config.NormalStatusMinFeedRatio) {
        status = EPetStatusType::Normal;
    } else if (ratio < config.HungryStatusMinFeedRatio) {
        status = EPetStatusType::VeryHungry;
    }
    if (status == _petStatusType) return;
    _petStatusType = status;
    OnPetStatusChanged.Raise(status);
}

// Lookups.

const PetItemData* PetManager::GetItemData(int id) const {
    return FindByID(Data().ItemDatas, id);
}

const PetConsumableItem* PetManager::GetConsumableItemData(int id) const {
    return FindByID(Data().ItemConsumableDatas, id);
}

const PetItemDataConfig* PetManager::GetBaseItemDataConfig(int id) const {
    for (const Asset<PetItemDataConfig>& config : _itemConfigs) {
        if (config && config->ID == id) return config.Get();
    }
    return nullptr;
}

// Null if the slot is free. Worn IDs that the catalogue doesn't know are passed over.
const PetItemData* PetManager::GetEquippedItemData(EPetItemSlotType slot) const {
    for (int id : Data().EquippedItemDataIDs) {
        const PetItemDataConfig* config = GetBaseItemDataConfig(id);
        if (config && config->IsEquipment() && config->PetItemSlotType == slot) return GetItemData(id);
    }
    return nullptr;
}

void PetManager::RebuildEquipped() {
    _equippedItemConfigs.clear();
    for (int id : Data().EquippedItemDataIDs) {
        const PetItemDataConfig* config = GetBaseItemDataConfig(id);
        if (config && config->IsEquipment()) _equippedItemConfigs.push_back(config);
    }
}

// Food and equipment.

void PetManager::AddConsumableItemData(int id, int amount) {
    // Raises no event, so a display of the amount doesn't learn of the change from here.
    SaveData& data = EditData();
    const auto found = std::ranges::find(data.ItemConsumableDatas, id, &PetConsumableItem::ID);
    if (found != data.ItemConsumableDatas.end()) {
        found->Amount += amount;
    } else {
        data.ItemConsumableDatas.push_back({id, amount});
    }
}

void PetManager::ConsumeItem(const PetItemDataConfig& consumable, const std::function<void()>& onComplete) {
    // A full pet refuses before any stock or coins are taken.
    if (FeedRatio() == SaveData::MaxFeedRatio) return;
    SaveData& data = EditData();
    const auto owned = std::ranges::find(data.ItemConsumableDatas, consumable.ID, &PetConsumableItem::ID);
    if (owned != data.ItemConsumableDatas.end() && owned->Amount > 0) {
        --owned->Amount;
    } else {
        UserData& user = UserData::I();
        if (user.Coin() < consumable.Price) return;
        user.SetCoin(user.Coin() - consumable.Price);
    }
    // The ratio is set before the event, so listeners already see the result. At 95, a food worth
    // 10 asks for 105 and ends at 100.
    SetFeedRatio(FeedRatio() + consumable.Effective);
    OnItemConsumed.Raise(consumable);
    if (onComplete) onComplete();
}

void PetManager::PurchaseItem(const PetItemDataConfig& purchasable) {
    UserData& user = UserData::I();
    if (HasItem(purchasable.ID) || user.Coin() < purchasable.Price) return;
    user.SetCoin(user.Coin() - purchasable.Price);
    EditData().ItemDatas.push_back({purchasable.ID});
    OnItemPurchased.Raise(purchasable);
}

void PetManager::UnlockItem(int id) {
    const PetItemDataConfig* config = GetBaseItemDataConfig(id);
    // Equipment that is bought or comes only by default can't be unlocked this way.
    if (!config || !IsGiven(*config) || HasItem(id)) return;
    EditData().ItemDatas.push_back({id});
    OnItemUnlocked.Raise(id);
}

void PetManager::EquipItem(const PetItemDataConfig& equipment) {
    const std::vector<int>& worn = Data().EquippedItemDataIDs;
    if (!equipment.IsEquipment() || !HasItem(equipment.ID) ||
        std::ranges::find(worn, equipment.ID) != worn.end())
        return;
    // Frees the slot first, which keeps it at one item. The event for taking off the old piece
    // thus comes before the one for putting on the new.
    if (const PetItemData* other = GetEquippedItemData(equipment.PetItemSlotType)) UnEquipItem(other->ID);
    EditData().EquippedItemDataIDs.push_back(equipment.ID);
    // The list compares and keeps addresses, so callers must pass the catalogue's own config and
    // not a copy.
    if (std::ranges::find(_equippedItemConfigs, &equipment) == _equippedItemConfigs.end())
        _equippedItemConfigs.push_back(&equipment);
    OnItemEquipped.Raise(equipment);
}

void PetManager::UnEquipItem(const PetItemDataConfig& equipment) {
    const std::vector<int>& worn = Data().EquippedItemDataIDs;
    if (!HasItem(equipment.ID) || std::ranges::find(worn, equipment.ID) == worn.end()) return;
    std::erase(EditData().EquippedItemDataIDs, equipment.ID);
    std::erase(_equippedItemConfigs, &equipment);
    OnItemUnEquipped.Raise(equipment);
}

void PetManager::UnEquipItem(int id) {
    const PetItemDataConfig* config = GetBaseItemDataConfig(id);
    if (config && config->IsEquipment()) UnEquipItem(*config);
}

}  // namespace Qelta::Game
