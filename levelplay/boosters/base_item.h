#pragma once

#include "framework/prelude.h"
#include "levelplay/boosters/item_type.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Game {

class IItem {
public:
    virtual ItemType GetItemType() const = 0;
    virtual void Use() = 0;
    virtual void Lock(bool isLocked) = 0;

protected:
    ~IItem() = default;
};

/// A booster's button in the in-level menu. When the player has none left, it offers more.
class BaseItem : public Component, public IItem {
public:
    static void Describe(Type<BaseItem>& type);

    ItemType GetItemType() const override { return itemType; }
    /// The press. It takes effect only in play, unlocked, and with one in stock.
    void Use() override;
    void Lock(bool isLocked) override { _isLocked = isLocked; }
    bool IsLocked() const { return _isLocked; }
    /// A use now would find something to do.
    virtual bool HasWork() { return true; }
    void SetInteractable(bool isInteractable);
    /// The booster's picture, where rewards of its kind land.
    Image& Icon() const;

protected:
    // An override calls these first.
    void OnCreate() override;
    void OnEnable() override;

    virtual void OnBuyButtonClick();
    /// The booster's own work. It calls `Spend` if it finds something to do.
    virtual void Apply() = 0;
    void Spend();

private:
    bool IsInStock() const;
    void ShowBuyButton();

    Ref<Button> button;
    ItemType itemType = ItemType::Hint;
    Ref<Text> amountText;  // kept up to date by a counter
    Asset<SoundSO> _useSfx;
    Ref<Button> _buyButton;
    Ref<Image> _icon;  // left out, the button's own image
    bool _isLocked = false;
};

}  // namespace Qelta::Game
