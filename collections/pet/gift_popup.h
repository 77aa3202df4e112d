#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Qelta::Game {

/// The pet's gift for a level won: a box that slides in and bounces open at a tap, showing the piece of
/// equipment that the level gave. The level flow has given it already.
class GiftPopup final : public BasePopup {
public:
    static void Describe(Type<GiftPopup>& type);

    void OnOpen(const ViewParam& param) override;
    void Init(const Asset<Sprite>& itemSprite);

private:
    void OnCreate() override;
    void OnGiftClick();
    void OnCloseClick();

    Ref<Button> _closeButton;
    Ref<Button> _giftButton;
    Ref<RectTransform> _giftTransform;
    Vec2 _giftFromPosition{0};
    Vec2 _giftToPosition{0};
    Ref<Object> _lightFx;
    Ref<Image> _itemImage;
    Vec2 _itemFromPosition{0};
    Vec2 _itemToPosition{0};
    Ref<Image> _boxImage;
    Ref<Image> _lightImage;
    Ref<Image> _lidImage;
    Vec2 _lidFromPosition{0};
    Vec2 _lidToPosition{0};
    Ref<ParticleSystem> _contenttiVfx;
    Tween _sequence;
};

/// Tells the player, as a level starts, that winning it gives the pet something to wear. The level waits
/// while it is open.
class StartLevelGiftPopup final : public BasePopup {
public:
    static void Describe(Type<StartLevelGiftPopup>& type);

    void OnOpen(const ViewParam& param) override;

private:
    void OnCreate() override;
    void OnCloseClick();

    bool _isMRec = false;
    Ref<Button> _closeButton;
    Ref<RectTransform> _petRectTransform;
};

/// Shows a piece of the pet's equipment, and may take the player to the pet to put it on.
class EquipItemPopup final : public BasePopup {
public:
    static void Describe(Type<EquipItemPopup>& type);

    /// Without an action the equip button is hidden.
    void Init(const Asset<Sprite>& icon, std::function<void()> equipAction = {});

private:
    void OnCreate() override;
    void OnEquipClick();

    Ref<Button> _closeButton;
    Ref<Button> _equipButton;
    Ref<Image> _iconImage;
    std::function<void()> _equipAction;
};

}  // namespace Qelta::Game
