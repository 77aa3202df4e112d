#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "collections/pet/pet_configs.h"
#include "collections/pet/pet_save_data.h"
#include "framework/save/saveable.h"
#include "framework/singleton/singleton_mono.h"

namespace Qelta::Game {

/// The player's pet: how hungry it is, the food and equipment that the player owns, and what it wears.
/// Hunger goes on in real time, also while the app is closed.
class PetManager final : public SingletonMono<PetManager>, public Saveable<PetSaveData> {
public:
    using SaveData = PetSaveData;
    using Configs = std::vector<Asset<PetItemDataConfig>>;

    static inline Event<int> OnFeedRatioChanged;
    /// Only on a change.
    static inline Event<EPetStatusType> OnPetStatusChanged;
    static inline Event<const PetItemDataConfig&> OnItemConsumed;
    static inline Event<const PetItemDataConfig&> OnItemPurchased;
    static inline Event<int> OnItemUnlocked;
    static inline Event<const PetItemDataConfig&> OnItemEquipped;
    static inline Event<const PetItemDataConfig&> OnItemUnEquipped;

    static void Describe(Type<PetManager>& type);

    /// Once a run, after the save has been loaded: applies the hunger of the time away and starts the timer.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    int FeedRatio() const { return Data().FeedRatio; }
    /// Clamped to 0..100. Asking for the value that it has already does nothing.
    void SetFeedRatio(int value);
    EPetStatusType PetStatusType() const { return _petStatusType; }

    const PetItemData* GetItemData(int id) const;
    const PetConsumableItem* GetConsumableItemData(int id) const;
    const PetItemDataConfig* GetBaseItemDataConfig(int id) const;
    const PetItemData* GetEquippedItemData(EPetItemSlotType slot) const;
    bool HasItem(int id) const { return GetItemData(id) != nullptr; }

    /// Adds portions of a food. The caller saves.
    void AddConsumableItemData(int id, int amount);
    /// Feeds one portion, from the stock or else for its price; `onComplete` only if the pet ate.
    void ConsumeItem(const PetItemDataConfig& consumable, const std::function<void()>& onComplete = {});
    void PurchaseItem(const PetItemDataConfig& purchasable);
    /// Gives unlockable or event equipment.
    void UnlockItem(int id);
    void EquipItem(const PetItemDataConfig& equipment);
    void UnEquipItem(const PetItemDataConfig& equipment);
    void UnEquipItem(int id);

    /// Filled by `Init`, in the catalogue's order.
    const std::map<EPetItemType, Configs>& ItemConfigDic() const { return _itemConfigDic; }
    const Configs& PurchasableItemConfigs() const { return _purchasableItemConfigs; }
    /// Those that name a level.
    const Configs& UnlockableItemConfigs() const { return _unlockableItemConfigs; }
    const std::vector<const PetItemDataConfig*>& EquippedItemConfigs() const { return _equippedItemConfigs; }

    std::string SaveKey() const override { return "PetManager"; }
    void SetData(const std::string& data) override;

private:
    SaveData GetDefaultData() const override;

    /// The designers' tuning, or the defaults for a manager that was made on first use.
    const PetDataConfig& Config() const;
    void UpdateStatus();
    void RebuildEquipped();
    Task<> GetHungry();

    Asset<PetDataConfig> _config;
    Configs _itemConfigs;
    Configs _defaultUnlockConfigs;

    bool _isInitialized = false;
    std::map<EPetItemType, Configs> _itemConfigDic;
    Configs _purchasableItemConfigs;
    Configs _unlockableItemConfigs;
    std::vector<const PetItemDataConfig*> _equippedItemConfigs;
    EPetStatusType _petStatusType = EPetStatusType::Normal;
};

}  // namespace Qelta::Game
