/*
 * Runs three popups about the pet's equipment. In the gift popup OnOpen puts the pieces back to
 * their start, Init slides the box in, a tap plays the opening, and only the end of that lets the
 * player close it. Its animations share one tween handle, so each stage can stop the one before.
 * The level notice sets the game state to Playing as it closes. The equipment popup closes itself
 * and then hands its action to a scene transition.
 */
#include "collections/pet/gift_popup.h"

#include "engine/draw/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "services/ads/ad_type.h"
#include "services/ads/max_integration.h"
#include "shell/ads/popup_ads.h"
#include "shell/config/define.h"
#include "shell/transitions/scene_transition.h"

namespace Qelta::Game {
namespace {

constexpr float EntrySeconds = 0.4f;
constexpr float SquashSeconds = 0.3f;
constexpr float SquashHeight = 1.05f;
constexpr int ShakeCount = 5;
constexpr float ShakeSeconds = 0.05f;
constexpr float ShakeHeight = 0.95f;
constexpr float OpenSeconds = 0.2f;
constexpr float ItemGrowSeconds = 0.5f;
constexpr float ItemGrownScale = 2;

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

}  // namespace

// The gift of a level won.

void GiftPopup::Describe(Type<GiftPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_closeButton", &GiftPopup::_closeButton).Required();
    type.Field("_giftButton", &GiftPopup::_giftButton).Required();
    type.Field("_giftTransform", &GiftPopup::_giftTransform).Required();
    type.Field("_giftFromPosition", &GiftPopup::_giftFromPosition);
    type.Field("_giftToPosition", &GiftPopup::_giftToPosition);
    type.Field("_lightFx", &GiftPopup::_lightFx).Required();
    type.Field("_itemImage", &GiftPopup::_itemImage).Required();
    type.Field("_itemFromPosition", &GiftPopup::_itemFromPosition);
    type.Field("_itemToPosition", &GiftPopup::_itemToPosition);
    type.Field("_boxImage", &GiftPopup::_boxImage).Required();
    type.Field("_lightImage", &GiftPopup::_lightImage).Required();
    type.Field("_lidImage", &GiftPopup::_lidImage).Required();
    type.Field("_lidFromPosition", &GiftPopup::_lidFromPosition);
    type.Field("_lidToPosition", &GiftPopup::_lidToPosition);
    type.Field("_contenttiVfx", &GiftPopup::_contenttiVfx).Required();
}

void GiftPopup::OnCreate() {
    _giftButton->OnClick.Add(*this, &GiftPopup::OnGiftClick);
    _closeButton->OnClick.Add(*this, &GiftPopup::OnCloseClick);
}

// Init must come after this, because the Kill below would stop the slide that Init starts.
void GiftPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    // Comes first, since a tween still running from an earlier showing would write over the values
    // set below.
    _sequence.Kill();
    _giftButton->Self().SetActive(true);
    // Both buttons start off and come back at different times: the gift button when the box has
    // arrived, the close button when the opening has finished.
    _closeButton->SetInteractable(false);
    _giftButton->SetInteractable(false);
    _contenttiVfx->Self().SetActive(false);
    _giftTransform->SetAnchoredPosition(_giftFromPosition);
    _lightFx->SetActive(false);

    Object& item = _itemImage->Self();
    item.SetActive(false);
    item.GetRect().SetAnchoredPosition(_itemFromPosition);
    item.SetLocalScale(1);
    SetAlpha(*_itemImage, 0);
    _boxImage->Self().SetLocalScale(1);
    _lightImage->Self().SetActive(false);
    // Flat in height, so that the light rises out of the box when the opening scales it to 1.
    _lightImage->Self().SetLocalScale(Vec3(0.8f, 0, 0.8f));
    SetAlpha(*_lightImage, 0);
    _lidImage->Self().GetRect().SetAnchoredPosition(_lidFromPosition);
    _lidImage->Self().SetLocalScale(1);
}

// Sets the item's picture and starts the entry. The picture stays unseen for now, as OnOpen left
// its object inactive and its alpha at 0.
void GiftPopup::Init(const Asset<Sprite>& itemSprite) {
    _itemImage->SetSprite(itemSprite);
    // Follows SetSprite because the native size is that of the sprite just set.
    _itemImage->SetNativeSize();
    Object& box = _giftTransform->Self();
    _sequence = Sequence(*this)
                    .Append(Tweens::AnchoredMove(*_giftTransform, _giftToPosition, EntrySeconds))
                    .Call([this, &box] {
                        // The box takes taps only once it stands in its place, so the opening
                        // never has to fight the slide.
                        _giftButton->SetInteractable(true);
                        // Stretches the box to 1.05 of its height and back, 0.3 + 0.3 = 0.6
                        // seconds a round, until it is tapped. It loops without end, so the handle
                        // must be kept in _sequence for OnGiftClick to kill.
                        _sequence = Sequence(*this)
                                        .Append(Tweens::Scale(box, Vec3(1, SquashHeight, 1), SquashSeconds))
                                        .Append(Tweens::Scale(box, 1, SquashSeconds))
                                        .SetLoops(Tween::Endless);
                    });
}

// Replaces the idle loop with the opening, built as one sequence: shake, lid and light, item, then
// the item grows while the box parts shrink away.
void GiftPopup::OnGiftClick() {
    SoundManager::I().PlaySFX("Sfx-Gift");
    _sequence.Kill();
    Object& box = _giftTransform->Self();
    // The killed loop can leave the height anywhere between 1 and 1.05, and the shake should start
    // from 1.
    box.SetLocalScale(1);
    // Keeps a second tap from starting the opening again over itself.
    _giftButton->SetInteractable(false);
    _lightImage->Self().SetActive(true);

    Sequence shake(*this);
    // Five rounds of 0.05 seconds down and 0.05 back make 0.5 seconds of shaking.
    for (int i = 0; i < ShakeCount; ++i) {
        shake.Append(Tweens::Scale(box, Vec3(1, ShakeHeight, 1), ShakeSeconds))
            .Append(Tweens::Scale(box, 1, ShakeSeconds));
    }
    // Append waits for what came before, and Join runs beside the last appended step. The time is
    // thus 0.5 for the shake, 0.2 for the lid, 0.2 for the item and 0.5 for its growth, 1.4
    // seconds in all; the joined steps of 0.2 add nothing.
    _sequence = shake.Append(Tweens::AnchoredMove(_lidImage->Self().GetRect(), _lidToPosition, OpenSeconds))
                    .Join(Tweens::Scale(_lightImage->Self(), 1, OpenSeconds))
                    .Join(Tweens::Fade(*_lightImage, 1, OpenSeconds))
                    .Call([this] { _itemImage->Self().SetActive(true); })
                    .Append(Tweens::AnchoredMove(_itemImage->Self().GetRect(), _itemToPosition, OpenSeconds))
                    .Join(Tweens::Fade(*_itemImage, 1, OpenSeconds))
                    .Call([this] {
                        _lightFx->SetActive(true);
                        // OnOpen switched the particle object off, so it is made active before it
                        // is told to play.
                        _contenttiVfx->Self().SetActive(true);
                        _contenttiVfx->Play();
                    })
                    .Append(Tweens::Scale(_itemImage->Self(), ItemGrownScale, ItemGrowSeconds))
                    .Join(Tweens::Scale(_boxImage->Self(), 0, OpenSeconds))
                    .Join(Tweens::Scale(_lightImage->Self(), 0, OpenSeconds))
                    .Join(Tweens::Scale(_lidImage->Self(), 0, OpenSeconds))
                    .SetEase(Ease::OutBounce)
                    .OnComplete(*this, [this] {
                        // From here the close button is the one that answers, the gift button
                        // having done its work.
                        _giftButton->Self().SetActive(false);
                        _closeButton->SetInteractable(true);
                    });
}

void GiftPopup::OnCloseClick() {
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    CloseSelf();
}

// The notice at a level's start.

void StartLevelGiftPopup::Describe(Type<StartLevelGiftPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_isMRec", &StartLevelGiftPopup::_isMRec);
    type.Field("_closeButton", &StartLevelGiftPopup::_closeButton).Required();
    type.Field("_petRectTransform", &StartLevelGiftPopup::_petRectTransform);
}

void StartLevelGiftPopup::OnCreate() {
    _closeButton->OnClick.Add(*this, &StartLevelGiftPopup::OnCloseClick);
}

void StartLevelGiftPopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    // The twin's frame already leaves the rectangle's room, so the picture moves with it.
    if (_isMRec) ShowMediumRectangleWhileOpen(*this, "popup_watch_ads_unlock_level");
}

void StartLevelGiftPopup::OnCloseClick() {
    // Called whether or not _isMRec had the rectangle shown.
    Logistic::MAXIntegration::I().HideAd(Logistic::AdType::MediumRectangle);
    SoundManager::I().PlaySFX("Sfx-ClickClose");
    // In this class only this handler sets the state, so a way of closing that goes round it
    // leaves the state as it was.
    GeneralGameManager::I().CurGameState.SetValue(EGameState::Playing);
    CloseSelf();
}

// The equipment popup.

void EquipItemPopup::Describe(Type<EquipItemPopup>& type) {
    type.Base<BasePopup>();
    type.Field("_closeButton", &EquipItemPopup::_closeButton).Required();
    type.Field("_equipButton", &EquipItemPopup::_equipButton).Required();
    type.Field("_iconImage", &EquipItemPopup::_iconImage).Required();
}

void EquipItemPopup::OnCreate() {
    _equipButton->OnClick.Add(*this, &EquipItemPopup::OnEquipClick);
    _closeButton->OnClick.Add(*this, [this] {
        SoundManager::I().PlaySFX("Sfx-ClickClose");
        CloseSelf();
    });
}

void EquipItemPopup::Init(const Asset<Sprite>& icon, std::function<void()> equipAction) {
    _iconImage->SetSprite(icon);
    _iconImage->SetKeepsAspect(true);
    _equipAction = std::move(equipAction);
    // An empty function counts as false, which hides the button and leaves a popup that only shows
    // the picture.
    _equipButton->Self().SetActive(static_cast<bool>(_equipAction));
}

void EquipItemPopup::OnEquipClick() {
    SoundManager::I().PlaySFX("Sfx-Click");
    // Taken out of the member before closing, so the action no longer depends on what the popup
    // holds.
    std::function<void()> equip = std::move(_equipAction);
    // A moved-from function may hold anything, so it is emptied outright.
    _equipAction = {};
    CloseSelf();
    // The popup is already closed by now. If another transition is under way, the action is
    // dropped and not run.
    if (BaseTransition::Running()) return;
    // In the pet's scene, so that the pet puts it on before the player's eyes.
    SceneTransition::Show(Define::SceneName::MAIN_MENU_SCENE, std::move(equip));
}

}  // namespace Qelta::Game
