#pragma once

#include "collections/pet/pet_configs.h"
#include "collections/pet/pet_save_data.h"
#include "framework/prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// A food in the pet's list: what the player owns of it, or its price. A tap feeds the pet.
class PetItemCellView_Consumable final : public Component {
public:
    static inline Event<const PetItemDataConfig&> OnSelected;

    static void Describe(Type<PetItemCellView_Consumable>& type);

    void Init(const PetItemDataConfig& config);
    void UpdateData();

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> _button;
    Ref<Image> _iconImage;
    Ref<Object> _coinPanel;
    Ref<Text> _priceText;
    Ref<Text> _amountText;  // its parent is the badge
    const PetItemDataConfig* _config = nullptr;
};

/// A piece of equipment in the pet's list: owned, for sale, or locked. A tap puts it on or takes it off,
/// buys it, or says how it is won.
class PetItemCellView_Equipment final : public Component {
public:
    static inline Event<const PetItemDataConfig&> OnSelected;

    static void Describe(Type<PetItemCellView_Equipment>& type);

    void Init(const PetItemDataConfig& config);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClick();
    void OnItemPurchased(const PetItemDataConfig& config);

    Ref<Button> _button;
    Ref<Image> _iconImage;
    Ref<Object> _lockImage;
    Ref<Object> _coinPanel;
    Ref<Text> _priceText;
    /// Shown while the item is worn.
    Ref<Object> _equippedMark;
    const PetItemDataConfig* _config = nullptr;
    const PetItemData* _data = nullptr;
};

}  // namespace Qelta::Game
